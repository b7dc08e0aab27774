#pragma once

#include "ui/modal/modal_ui_page.h"
#include "ui/widgets/on_pointer_click_handler.h"
#include "ui/widgets/ui_button.h"

namespace tessaro {

/// Asks for consent before the game starts, and stays until that is settled. A link in its text names a popup.
class GdprPopup : public ModalUiPopup, public IUiPopupDelegate, public IAnyContinueWithGdprConsentListener {
 public:
  static void Build(Object& root);

  void Link(Contexts& contexts, GameEntity entity) override;
  void OnDestroyed(GameEntity entity) override;
  void AddListeners() override;
  void RemoveListeners() override;
  void OnAnyContinueWithGdprConsent(AppEntity entity, bool value) override;

  tessaro::OnPointerClickHandler* OnPointerClickHandler = nullptr;
  UiButton* OptInButton = nullptr;
  /// Leads where the link does, for fingers that miss a line of text.
  UiButton* PrivacySettingsButton = nullptr;
  UiLabel* Text = nullptr;

 private:
  void OptIn();
  void OnLinkClick();
  void OpenPopup(const std::string& name);

  ListenerEntity<AppEntity> _appListener;
};

}  // namespace tessaro
