/*
 * Declares the skip button, which follows the level events and goes off once a level is completed
 * or has failed, until the next current level event sets it anew.
 */
#pragma once

#include "screens/in_game/bottom_ui_button.h"

namespace tessaro {

/// For a video, moves on to the next regular level.
class SkipButtonView : public BottomUiButton,
                       public IAnyCurrentLevelListener,
                       public IAnyLevelCompleteListener,
                       public IAnyLevelFailedListener {
 public:
  static SkipButtonView& AddTo(Object& row);

  using BottomUiButton::BottomUiButton;

  void Setup(Contexts& contexts) override;
  void OnAnyCurrentLevel(GameEntity entity, int value) override;
  void OnAnyLevelComplete(GameEntity) override { SetEnabled(false); }
  void OnAnyLevelFailed(GameEntity) override { SetEnabled(false); }

 private:
  void SkipLevel();

  // The last number reported by OnAnyCurrentLevel; SkipLevel counts from it.
  int _level = 0;
};

}  // namespace tessaro
