#pragma once

#include "ui/modal/modal_ui_page.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_switch.h"

namespace tessaro {

/// Says what data is kept, and lets the player stop or resume sharing it, or ask for its deletion.
class GdprOptOutPopup : public ModalUiPopup,
                        public IUiPopupDelegate,
                        public IAnyGdprListener,
                        public IAnyFixGdprSettingListener {
 public:
  static void Build(Object& root);

  void Link(Contexts& contexts, GameEntity entity) override;
  void OnDestroyed(GameEntity entity) override;
  void Show(Callback onComplete) override;
  void AddListeners() override;
  void RemoveListeners() override;
  void OnAnyGdpr(AppEntity entity, GdprConsent value) override;
  void OnAnyFixGdprSetting(AppEntity entity) override;

  UiLabel* AppPrivacyPolicy = nullptr;
  Object* ShareDataSwitchContent = nullptr;
  UiSwitch* ShareDataSwitch = nullptr;
  UiButton* DeleteButton = nullptr;
  UiButton* SaveButton = nullptr;

 private:
  void Save();
  void RequestDeletion();
  void CreateEmail(const std::string& advertisingId) const;

  bool _initialShareDataState = true;
  /// The screen that saving has opened. The popup can still be tapped while that slides over it.
  GameEntity _screen;
  ListenerEntity<AppEntity> _appListener;
};

}  // namespace tessaro
