#pragma once

#include "screens/in_game/bottom_ui_button.h"

namespace tessaro {

/// For a video, starts the level again with its solution showing.
class HintButtonView : public BottomUiButton, public IAnyLevelCompleteListener, public IAnyCurrentLevelListener {
 public:
  static HintButtonView& AddTo(Object& row);

  using BottomUiButton::BottomUiButton;

  void Setup(Contexts& contexts) override;
  void OnAnyLevelComplete(GameEntity) override { SetEnabled(false); }
  void OnAnyCurrentLevel(GameEntity entity, int value) override;

 private:
  void Click();
  void GrantHint();
};

}  // namespace tessaro
