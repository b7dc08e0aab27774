/*
 * Puts several vibration requests into one frame and checks that at most one is felt, and none
 * while vibration is off.
 */
#include "entity_model/contexts.h"
#include "journeys/journey.h"

namespace tessaro {
namespace {

using Vibration = Journey;

TEST_F(Vibration, OnlyTheMostImportantRequestOfAFrameIsFelt) {
  Start();
  EXPECT_EQ(Stored("Tessaro.Vibration.Enabled"), "1");
  AppContext& app = Contexts::sharedInstance().app();
  // Every frame also carries a selection request, the least important kind, so the stronger ones
  // have to win over it.
  const auto frameWith = [&](std::initializer_list<ImpactFeedback> impacts, NotificationFeedback notification = {}) {
    app.CreateEntity().isTapticSelectionFeedback(true);
    app.CreateEntity().AddTapticNotificationFeedback(notification);
    for (const ImpactFeedback impact : impacts) app.CreateEntity().AddTapticImpactFeedback(impact);
    Game().RunFrames(1);
  };

  frameWith({});
  frameWith({ImpactFeedback::Light});
  frameWith({ImpactFeedback::Light, ImpactFeedback::Heavy, ImpactFeedback::Medium});
  frameWith({ImpactFeedback::Heavy}, NotificationFeedback::Success);
  app.isVibrationEnabled(false);
  frameWith({ImpactFeedback::Heavy});
  EXPECT_EQ(Stored("Tessaro.Vibration.Enabled"), "0");
  app.isVibrationEnabled(true);
  frameWith({ImpactFeedback::Medium});

  // The selection alone gives nothing. Light gives 10, Heavy wins its frame with 50, Success
  // replaces Heavy with 20, the disabled frame is silent, and Medium gives 20.
  EXPECT_THAT(State().Vibrations, testing::ElementsAre(10, 50, 20, 20));
}

}  // namespace
}  // namespace tessaro
