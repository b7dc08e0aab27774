/*
 * Declares one class that is both the settings screen and the listener to three contexts. Data
 * goes round in one direction: a button's click changes a context, the context calls a listener
 * method here, and that method moves the switch.
 */
#pragma once

#include <array>

#include "ui/modal/modal_ui_page.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_switch.h"

namespace tessaro {

/// Sound, vibration, the dark theme, rating and privacy. A row's button changes a setting; its switch only follows.
class SettingsScreenView : public ModalUiScreen,
                           public IUiScreenDelegate,
                           public IAnyMutedListener,
                           public IAnyMutedRemovedListener,
                           public IAnyVibrationEnabledListener,
                           public IAnyVibrationEnabledRemovedListener,
                           public IAnyThemeConfigListener {
 public:
  static void Build(Object& root);

  // Link and the listener methods use these pointers without a check, so they must be set before
  // the view is linked.
  UiButton* SoundButton = nullptr;
  UiSwitch* SoundSwitch = nullptr;
  UiButton* VibrationButton = nullptr;
  UiSwitch* VibrationSwitch = nullptr;
  UiButton* DarkThemeButton = nullptr;
  UiSwitch* DarkThemeSwitch = nullptr;
  UiButton* RateButton = nullptr;
  UiButton* GdprButton = nullptr;

  void Link(Contexts& contexts, GameEntity entity) override;
  void OnDestroyed(GameEntity entity) override;
  void Show(Callback onComplete) override;
  void Resume(Callback onComplete) override;
  void AddListeners() override;
  void RemoveListeners() override;

  // The muted flag is the reverse of the sound switch: adding it turns the switch off, and
  // removing it turns the switch on. Vibration maps directly.
  void OnAnyMuted(AudioEntity) override { SoundSwitch->SetIsToggled(false, true); }
  void OnAnyMutedRemoved(AudioEntity) override { SoundSwitch->SetIsToggled(true, true); }
  void OnAnyVibrationEnabled(AppEntity) override { VibrationSwitch->SetIsToggled(true, true); }
  void OnAnyVibrationEnabledRemoved(AppEntity) override { VibrationSwitch->SetIsToggled(false, true); }
  void OnAnyThemeConfig(ConfigEntity entity, const IThemeConfig* theme) override;

 private:
  // Show, Resume and RemoveListeners all walk this list, and its order is the order of the
  // entrance. A row left out would neither slide in nor lose its click listener.
  std::array<UiButton*, 5> Buttons() const {
    return {SoundButton, VibrationButton, DarkThemeButton, RateButton, GdprButton};
  }
  void ToggleVibration();
  void ToggleDarkTheme();

  ListenerEntity<AudioEntity> _audioListener;
  ListenerEntity<AppEntity> _appListener;
  ListenerEntity<ConfigEntity> _configListener;
};

}  // namespace tessaro
