/*
 * Checks from the event journal when sessions begin and end as the game is paused, resumed and
 * quit. Taking events also removes them, so each check covers what happened since the one before.
 */
#include "journeys/journey.h"
#include "services/ads/ad_service.h"
#include "support/journal.h"

namespace tessaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sessions : public Journey {
 protected:
  /// What one of the services has heard of sessions since this was last asked.
  std::vector<std::string> TakeSessionEvents() {
    std::vector<std::string> events = TakeEvents(_data.Path());
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("engine session"); });
    return events;
  }

  // Moves the clock between pause and resume, then runs a frame so that the game can react to its
  // return.
  void LeaveFor(double seconds) {
    Game().Pause();
    Game().MoveClock(seconds);
    Game().Resume();
    Game().RunFrames(1);
  }
};

TEST_F(Sessions, APauseEndsOneAndTheReturnStartsTheNext) {
  _options.Launch.Device.Country = "DE";
  Launch();
  WaitForButton("OptInButton");
  // A pause before consent leaves no trace: the first event is the start that follows the answer.
  LeaveFor(5);
  Tap("OptInButton");
  WaitUntil("the first session", [this](const Snapshot&) { return !ReadJournal(_data.Path()).empty(); });
  EXPECT_THAT(TakeSessionEvents(), ElementsAre("engine session_start"));

  // The 59.7 seconds are recorded as 59, so fractions are cut and not rounded. The 1000 seconds
  // away count for neither session, and the second lasts 7.
  Game().MoveClock(59.7);
  LeaveFor(1000);
  Game().MoveClock(7);
  Quit();
  EXPECT_THAT(TakeSessionEvents(), ElementsAre(R"(engine session_end {"duration":59})", "engine session_start",
                                               R"(engine session_end {"duration":7})"));
}

TEST_F(Sessions, APauseDuringAnAdIsNone) {
  Start();
  TakeSessionEvents();
  AdService::Instance().ForceShowInterstitial(AdService::Instance(), "Test");
  WaitForButton("AdCloseButton");
  LeaveFor(30);
  Tap("AdCloseButton");
  Wait(0.1);
  EXPECT_THAT(TakeSessionEvents(), IsEmpty());

  // The same absence without an ad does end a session, so the empty result above is due to the ad.
  LeaveFor(30);
  EXPECT_THAT(TakeSessionEvents(), ElementsAre(testing::HasSubstr("session_end"), "engine session_start"));
}

}  // namespace
}  // namespace tessaro
