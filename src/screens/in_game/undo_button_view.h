#pragma once

#include "screens/in_game/bottom_ui_button.h"

namespace tessaro {

/// Takes the last fold back while there are charges, and refills them for a video when there are none.
class UndoButtonView : public BottomUiButton,
                       public IAnyLevelCompleteListener,
                       public IAnyCurrentLevelListener,
                       public IAnyLevelStepsListener,
                       public IAnyUndoCountListener {
 public:
  static UndoButtonView& AddTo(Object& row);

  using BottomUiButton::BottomUiButton;

  void Setup(Contexts& contexts) override;
  void OnAnyLevelComplete(GameEntity) override { SetEnabled(false); }
  void OnAnyCurrentLevel(GameEntity, int) override { SetEnabled(true); }
  void OnAnyLevelSteps(GameEntity entity, const std::vector<LevelStep>& steps) override;
  void OnAnyUndoCount(GameEntity entity, int value) override;

 private:
  void SetButtonToUndo(int value);
  void SetButtonToReload();
  void Undo();
  void Refill();

  UiLabel* _undoCountText = nullptr;
};

}  // namespace tessaro
