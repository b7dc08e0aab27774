#include "services/consent/pages/gdpr_popup.h"

#include "app/views/view_game_context_extension.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "ui/templates/builders.h"

namespace tessaro {
namespace {

/// Reports the taps on a text of which only the links respond, so that as a whole it is no button.
class LinkArea : public OnPointerClickHandler {
 public:
  bool RespondsToInteraction() const override { return false; }
};

}  // namespace

void GdprPopup::Build(Object& root) {
  auto& view = root.Add<GdprPopup>();
  Object& panel = BuildPopupFrame(root);
  AddImage(panel, "illustrations/consent", kIllustrationSize);
  AddText(panel, Localization::KeyGdprTitle, UiLabelStyle::GdprTitle);

  // The padding lets a touch just below the last line reach a link in it.
  Object& textArea = AddColumn(panel, {.Padding = {.Bottom = kGap}});
  MakeHitArea(textArea);
  view.Text = &AddParagraph(textArea, {}, UiLabelStyle::GdprCopy);
  view.OnPointerClickHandler = &textArea.Add<LinkArea>();

  view.OptInButton =
      &AddButton(panel, "OptInButton", {.Style = UiButtonStyle::Accent, .Key = Localization::KeyGdprOptInButton});
  view.PrivacySettingsButton =
      &AddButton(panel, "PrivacySettingsButton",
                 {.Style = UiButtonStyle::Subtle, .Key = Localization::KeyGdprSettingsButton, .Size = {0, kTouchSize}});
}

void GdprPopup::Link(Contexts& contexts, GameEntity entity) {
  ModalUiPopup::Link(contexts, entity);
  // A question left open at an earlier start is still the first, so the privacy popup must not settle it before the OK.
  contexts.app().isFirstGdprConsentRequest(true);
  GetUiPopup().Show();
  Text->SetText(contexts.app().localization().value->GdprText(Device::Instance().ProductName()));
  _appListener.Create(contexts.app()).AddAnyContinueWithGdprConsentListener(*this);
}

void GdprPopup::OnDestroyed(GameEntity entity) {
  ModalUiPopup::OnDestroyed(entity);
  _appListener.Reset();
}

void GdprPopup::AddListeners() {
  OptInButton->AddClickListener(*this, [this] { OptIn(); });
  PrivacySettingsButton->AddClickListener(*this, [this] { OpenPopup("GdprOptOutPopup"); });
  // The links go dead with the buttons: a popup opened over the fade-out would cut it short, and this one never close.
  OnPointerClickHandler->OnPointerClicked.Connect(*this, [this] { OnLinkClick(); });
}

void GdprPopup::RemoveListeners() {
  OptInButton->RemoveAllClickListeners();
  PrivacySettingsButton->RemoveAllClickListeners();
  OnPointerClickHandler->OnPointerClicked.DisconnectAll();
}

void GdprPopup::OnAnyContinueWithGdprConsent(AppEntity, bool) {
  GetUiPopup().Hide([this] { Close(); });
}

void GdprPopup::OptIn() {
  AppContext& app = _contexts.app();
  app.isFirstGdprConsentRequest(false);
  // The player may have switched sharing off before answering.
  app.ReplaceGdpr(app.gdpr().Value == GdprConsent::OptOut ? GdprConsent::OptOut : GdprConsent::OptIn);
}

void GdprPopup::OnLinkClick() {
  if (const TextLink* link = Text->LinkAt(Input::Instance().PointerPosition())) OpenPopup(link->Id);
}

void GdprPopup::OpenPopup(const std::string& name) {
  ViewGameContextExtension::CreateAppPopup(_contexts.game(), name, false);
}

}  // namespace tessaro
