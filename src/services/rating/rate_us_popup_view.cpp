/*
 * Offers three answers to the request for a rating, and closes after each. Accepting and declining
 * both leave `isAppRated` set, while putting it off leaves the flag alone, so the question stays
 * open. `Build` must run before the listeners are added, since it fills in the button pointers.
 */
#include "services/rating/rate_us_popup_view.h"

#include "services/rating/app_rating.h"
#include "ui/templates/builders.h"

namespace tessaro {

void RateUsPopupView::Build(Object& root) {
  auto& view = root.Add<RateUsPopupView>();
  Object& panel = BuildPopupFrame(root, {.CanGoBack = true});
  AddImage(panel, "illustrations/rate", kIllustrationSize);
  AddParagraph(panel, Localization::KeyRateText, UiLabelStyle::PopupTitle).SizeFactor = 0.75F;
  AddSlot(panel, {0, 0});
  view._acceptButton = &AddButton(
      panel, "AcceptButton", {.Style = UiButtonStyle::Accent, .Icon = "icon:star", .Key = Localization::KeyRateAccept});
  view._laterButton = &AddButton(panel, "LaterButton", {.Key = Localization::KeyRateLater});
  view._declineButton =
      &AddButton(panel, "DeclineButton",
                 {.Style = UiButtonStyle::Decline, .Key = Localization::KeyRateDecline, .Size = {0, kTouchSize}});
}

void RateUsPopupView::AddListeners() {
  _acceptButton->AddClickListener(*this, [this] { Accept(); });
  _laterButton->AddClickListener(*this, [this] { Later(); });
  _declineButton->AddClickListener(*this, [this] { Decline(); });
}

void RateUsPopupView::RemoveListeners() {
  for (UiButton* button : {_acceptButton, _laterButton, _declineButton}) button->RemoveAllClickListeners();
}

// The flag is not set here because `AppRating::Rate` does that, along with the tracking and the
// store page.
void RateUsPopupView::Accept() {
  AppRating::Rate();
  Close();
}

// Uses the same flag as a rating, so afterwards the flag cannot tell a refusal from a rating. No
// rating is tracked and no store page is opened.
void RateUsPopupView::Decline() {
  _contexts.app().isAppRated(true);
  Close();
}

}  // namespace tessaro
