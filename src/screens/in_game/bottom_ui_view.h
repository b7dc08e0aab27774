/*
 * Ties game events to the visibility of one button bar. Events of levels come through the linked
 * entity, those of rounds and pauses through a separate listener, and the handlers lead to Show or
 * Hide.
 */
#pragma once

#include <vector>

#include "app/views/engine_view.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"
#include "screens/in_game/bottom_ui_button.h"

namespace tessaro {

/// The bar below the board, with undo, hint and skip. The tutorial and the last level go without it.
class BottomUiView : public EngineView,
                     public IAnyCurrentLevelListener,
                     public IAnyLevelCompleteListener,
                     public IAnyPauseListener,
                     public IAnyPauseRemovedListener,
                     public IAnyRoundStartedListener {
 public:
  static void Build(Object& root);

  void Link(Contexts& contexts, GameEntity entity) override;
  void OnDestroyed(GameEntity entity) override;
  void OnAnyCurrentLevel(GameEntity entity, int value) override;
  void OnAnyLevelComplete(GameEntity) override { Hide(); }
  void OnAnyPause(GameStateEntity) override { Hide(); }
  void OnAnyPauseRemoved(GameStateEntity) override { Show(); }
  void OnAnyRoundStarted(GameStateEntity) override { Show(); }

  void Show();
  void Hide();
  // Switches the button objects themselves, apart from the opacity that the fades change.
  void SetButtonsActive(bool isActive);

 private:
  void OnCreate() override;

  // Filled by Build and not owned here. It has to be complete before OnCreate, which sets up the
  // buttons it finds in it.
  std::vector<BottomUiButton*> _bottomUiButtons;
  CanvasGroup* _canvasGroup = nullptr;
  // Created in Link and reset in OnDestroyed.
  ListenerEntity<GameStateEntity> _gameStateListener;
  // The latest fade, in or out.
  Tween _fade;
};

}  // namespace tessaro
