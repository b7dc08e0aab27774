/*
 * Lays out the popup that tells the player no ad is available, and makes its button close it.
 * Build stores the button in the view it adds to the root, and AddListeners uses that pointer, so
 * Build has to run first.
 */
#include "services/ads/no_ads_available_popup_view.h"

#include "ui/templates/builders.h"

namespace tessaro {

void NoAdsAvailablePopupView::Build(Object& root) {
  auto& view = root.Add<NoAdsAvailablePopupView>();
  Object& panel = BuildPopupFrame(root, {.CanGoBack = true});
  AddImage(panel, "illustrations/no_ads", kIllustrationSize);
  AddText(panel, Localization::KeyNoAdsAvailableTitle, UiLabelStyle::PopupTitle);
  AddParagraph(panel, Localization::KeyNoAdsAvailableDescription, UiLabelStyle::PopupCopy);
  AddSlot(panel, {0, 0});
  view.OkButton = &AddButton(panel, "OkButton",
                             {.Style = UiButtonStyle::Accent, .Key = Localization::KeyNoAdsAvailableContinueButton});
}

void NoAdsAvailablePopupView::AddListeners() {
  OkButton->AddClickListener(*this, [this] { Close(); });
}

}  // namespace tessaro
