/*
 * Registers a small page around the no-ads notice, opens it as a plain canvas view and samples its
 * fading in and closing at chosen moments.
 */
#include "app/views/view_game_context_extension.h"
#include "app/views/view_templates.h"
#include "journeys/journey.h"
#include "services/ads/no_ads_available_pop_up_view.h"
#include "ui/templates/builders.h"

namespace tessaro {
namespace {

using NoAdsNotice = Journey;

TEST_F(NoAdsNotice, OutsideTheModalStackItOpensWhenLinkedAndClosesOnItsButton) {
  Start();
  ViewTemplates::Instance().Add("Notice", [](Object& root) {
    root.Rect().Stretch();
    UiButton& button = AddButton(root, "NoticeButton", {.Size = {600, 150}});
    root.Add<NoAdsAvailablePopUpView>(root.Add<CanvasGroup>(), button.GetObject(), button);
  });
  const GameEntity notice =
      ViewGameContextExtension::CreateAppCanvasView(Contexts::sharedInstance().game(), "Notice", true);
  Wait(0.1);
  const Object& root = notice.view().Value->GetObject();
  // Caught in the middle of the fade, which has to be complete 0.6 seconds later.
  EXPECT_LT(root.Get<CanvasGroup>()->Alpha(), 1);
  Wait(0.6);
  EXPECT_EQ(root.Get<CanvasGroup>()->Alpha(), 1);

  Tap("NoticeButton");
  // The tap only starts the closing, so the view is still enabled here. Its child must end at full
  // scale again, ready for another opening.
  EXPECT_TRUE(notice.isEnabled());
  Wait(0.3);
  EXPECT_FALSE(notice.isEnabled());
  EXPECT_EQ(root.Children()[0]->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace tessaro
