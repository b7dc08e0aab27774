/*
 * Builds the page that asks for confirmation of an opt-out, and wires its two answers. Build fills
 * in the button pointers that AddListeners and RemoveListeners use, so it has to come first.
 */
#include "services/consent/pages/gdpr_opt_out_confirmation_screen_view.h"

#include "services/consent/pages/change_gdpr_consent.h"
#include "services/consent/pages/gdpr_notice_screen.h"
#include "ui/templates/builders.h"

namespace tessaro {

void GdprOptOutConfirmationScreenView::Build(Object& root) {
  auto& view = root.Add<GdprOptOutConfirmationScreenView>();
  Object& column = BuildGdprNoticeScreen(root, {.Icon = "icon:visibility_off",
                                                .TitleKey = Localization::KeyGdprDataOptOutConfirmationTitle,
                                                .TextKey = Localization::KeyGdprDataOptOutConfirmationText});
  view.ConfirmButton =
      &AddButton(column, "ConfirmButton",
                 {.Style = UiButtonStyle::Accent, .Key = Localization::KeyGdprDataOptOutConfirmationConfirmButton});
  view.GoBackButton =
      &AddButton(column, "GoBackButton", {.Key = Localization::KeyGdprDataOptOutConfirmationGoBackButton});
}

void GdprOptOutConfirmationScreenView::AddListeners() {
  // There is no Close here because ChangeGdprConsent decides: it closes the page during the first
  // request, and later opens the restart screen instead.
  ConfirmButton->AddClickListener(*this, [this] { ChangeGdprConsent(*this, GdprConsent::OptOut); });
  GoBackButton->AddClickListener(*this, [this] {
    // Going back stores no consent here; it raises this flag and then closes the page.
    _contexts.app().doFixGdprSetting(true);
    Close();
  });
}

void GdprOptOutConfirmationScreenView::RemoveListeners() {
  ConfirmButton->RemoveAllClickListeners();
  GoBackButton->RemoveAllClickListeners();
}

}  // namespace tessaro
