/*
 * Lets the player switch data sharing off or on again, or ask by mail for deletion of the data.
 * `Build` lays out the widgets and keeps pointers to them in the view, and `Link` relies on those
 * pointers when it copies the consent into the switch and into `_initialShareDataState`. `Save`
 * later compares the two: no difference closes the popup, a difference opens a further screen,
 * whose handle is kept in `_screen`.
 */
#include "services/consent/pages/gdpr_opt_out_popup.h"

#include "app/config/service_config.h"
#include "app/views/view_game_context_extension.h"
#include "engine/device/device.h"
#include "services/consent/deletion_mail.h"
#include "services/consent/pages/change_gdpr_consent.h"
#include "ui/templates/builders.h"

namespace tessaro {
namespace {

// The policy and the switch come after the entrance, into room that is kept for them.
constexpr float kPolicyHeight = 640;
constexpr float kSwitchRowHeight = 140;

// The image is stretched over a slot, so the slot's fixed height decides how tall the row is. The
// caption takes the spare width, which pushes the switch that `Build` adds afterwards to the far
// end.
Object& AddSwitchRow(Object& parent) {
  Object& row =
      AddImage(AddSlot(parent, {0, kSwitchRowHeight}), "rounded", {0, 0}, [](UiImage& face, const IThemeConfig& theme) {
        face.SetColor(theme.Button.UpColor.WithA(0.5F));
      }).GetObject();
  row.Rect().Stretch();
  row.Add<LinearLayout>(Axis::Horizontal,
                        LinearLayoutStyle{.Spacing = kGap, .Padding = Insets::Symmetric(kPageMargin, 0)});
  UiLabel& caption = AddText(row, Localization::KeyGdprDataShareDataSwitch, UiLabelStyle::ButtonText);
  caption.SetAlignment(TextAlignment::Left);
  LayoutOf(caption.GetObject()).SetFlexibility(1);
  return row;
}

}  // namespace

void GdprOptOutPopup::Build(Object& root) {
  auto& view = root.Add<GdprOptOutPopup>();
  Object& panel = BuildPopupFrame(root, {.CanGoBack = true});
  AddText(panel, Localization::KeyGdprDataTitle, UiLabelStyle::GdprTitle);

  view.AppPrivacyPolicy =
      &AddParagraph(panel, Localization::KeyGdprDataAppPrivacyPolicyLoading, UiLabelStyle::GdprCopy);
  // A fixed height keeps the buttons below in place when `Show` swaps the loading text for the
  // policy.
  LayoutOf(view.AppPrivacyPolicy->GetObject()).SetPreferredHeight(kPolicyHeight);

  view.ShareDataSwitchContent = &AddSwitchRow(panel);
  view.ShareDataSwitch = &AddSwitch(*view.ShareDataSwitchContent, "ShareDataSwitch");

  view.DeleteButton = &AddButton(panel, "DeleteButton",
                                 {.Style = UiButtonStyle::Subtle,
                                  .Icon = "icon:mail_outline",
                                  .Key = Localization::KeyGdprDataDeleteDataButton,
                                  .Size = {0, kTouchSize}});
  view.SaveButton =
      &AddButton(panel, "SaveButton", {.Style = UiButtonStyle::Accent, .Key = Localization::KeyGdprDataSaveButton});
}

void GdprOptOutPopup::Link(Contexts& contexts, GameEntity entity) {
  ModalUiPopup::Link(contexts, entity);
  // Anything but an opt-out counts as sharing, so the switch also starts on while the question is
  // unanswered.
  _initialShareDataState = contexts.app().gdpr().Value != GdprConsent::OptOut;
  ShareDataSwitch->SetIsToggled(_initialShareDataState, false);
  ShareDataSwitchContent->SetActive(false);

  // Both subscriptions sit on one listener entity, so the single `Reset` in `OnDestroyed` ends
  // them together.
  const AppEntity listener = _appListener.Create(contexts.app());
  listener.AddAnyGdprListener(*this);
  listener.AddAnyFixGdprSettingListener(*this);
}

void GdprOptOutPopup::OnDestroyed(GameEntity entity) {
  ModalUiPopup::OnDestroyed(entity);
  _appListener.Reset();
}

void GdprOptOutPopup::Show(Callback onComplete) {
  // The policy and the switch are in place before the caller's callback runs, and that callback
  // may be empty.
  ModalUiPopup::Show([this, onComplete = std::move(onComplete)] {
    AppPrivacyPolicy->SetLocalizeTextKey(Localization::KeyGdprDataAppPrivacyPolicy);
    AppPrivacyPolicy->SetAlignment(TextAlignment::Left);
    ShareDataSwitchContent->SetActive(true);
    if (onComplete) onComplete();
  });
}

void GdprOptOutPopup::AddListeners() {
  DeleteButton->AddClickListener(*this, [this] { RequestDeletion(); });
  SaveButton->AddClickListener(*this, [this] { Save(); });
}

void GdprOptOutPopup::RemoveListeners() {
  DeleteButton->RemoveAllClickListeners();
  SaveButton->RemoveAllClickListeners();
}

// Moves the state that `Save` compares with, but leaves the switch as the player set it. If the
// switch has been turned off and an opt-out then arrives, both are false and `Save` just closes.
void GdprOptOutPopup::OnAnyGdpr(AppEntity, GdprConsent value) { _initialShareDataState = value != GdprConsent::OptOut; }

// Sets both sides of the comparison to on, so saving straight afterwards changes nothing.
void GdprOptOutPopup::OnAnyFixGdprSetting(AppEntity) {
  _initialShareDataState = true;
  ShareDataSwitch->SetIsToggled(true, false);
}

void GdprOptOutPopup::Save() {
  // A second tap would otherwise create another screen and overwrite the handle of the first.
  if (_screen) return;
  if (ShareDataSwitch->IsToggled() == _initialShareDataState) {
    Close();
  } else if (!ShareDataSwitch->IsToggled()) {
    // Switching off writes no consent here, it leads to a confirmation first. Switching on goes
    // straight to the change.
    _screen = ViewGameContextExtension::CreateAppScreen(_contexts.game(), "GdprOptOutConfirmationScreen", false);
  } else {
    _screen = ChangeGdprConsent(*this, GdprConsent::OptIn);
  }
}

// The identifier comes through a callback, so the mail is opened from there and not by the tap
// itself. The callback's other two arguments are not looked at.
void GdprOptOutPopup::RequestDeletion() {
  Device::Instance().RequestAdvertisingIdentifier(
      *this, [this](const std::string& id, bool, const std::string&) { CreateEmail(id); });
}

void GdprOptOutPopup::CreateEmail(const std::string& advertisingId) const {
  const std::string& address = _contexts.config().service().DataDeletionAddress;
  Device::Instance().OpenUrl(DeletionMailLink(address, advertisingId, Device::Instance().ProductName()));
}

}  // namespace tessaro
