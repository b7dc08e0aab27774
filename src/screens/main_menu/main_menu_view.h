/*
 * Declares the home screen, whose public buttons are filled by Build and given their actions in
 * AddListeners. The private part holds what must last from Link to OnDestroyed: the pause listener
 * and the two tweens.
 */
#pragma once

#include "engine/tween/tween.h"
#include "ui/modal/modal_ui_page.h"
#include "ui/widgets/ui_button.h"

namespace tessaro {

/// The home screen. It lies over the board until the pause ends.
class MainMenuView : public ModalUiScreen, public IUiScreenDelegate, public IAnyPauseRemovedListener {
 public:
  static void Build(Object& root);

  // Build must set this and the five pointers below before the view is used; they are dereferenced
  // as they are.
  UiImageButton* PlayButton = nullptr;
  UiImageButton* SettingsButton = nullptr;
  UiImageButton* RateButton = nullptr;
  UiButton* LevelsButton = nullptr;
  UiButton* SkinsButton = nullptr;
  UiButton* GdprReminderButton = nullptr;

  void Link(Contexts& contexts, GameEntity entity) override;
  void OnDestroyed(GameEntity entity) override;
  void AddListeners() override;
  void RemoveListeners() override;
  void OnAnyPauseRemoved(GameStateEntity) override { Close(); }

 protected:
  void OnCreate() override;

 private:
  void Play();
  void OpenTierSelector();
  void PulsePlayButton();
  void SlideReminderIn();

  ListenerEntity<GameStateEntity> _gameStateListener;
  Tween _playButtonTween;
  // The reminder's resting place, saved once in OnCreate and used as the target of each slide.
  Vec2 _initialGdprReminderButtonPosition{0};
  Tween _gdprReminderButtonTween;
};

}  // namespace tessaro
