/*
 * Builds the bar along the top edge, with pause, the level label and restart from left to right,
 * and links it to pause and level events. The label and the buttons get their own behaviours, so
 * the view itself just handles the bar.
 */
#include "screens/in_game/game_ui_view.h"

#include "puzzle/flow/current_level_view.h"
#include "screens/in_game/pause_button.h"
#include "screens/in_game/restart_level_button.h"
#include "ui/templates/builders.h"

namespace tessaro {

void GameUiView::Build(Object& root) {
  root.Add<GameUiView>();
  // The anchors span the parent's width, so a width delta of 0 means full width, while the height
  // is fixed.
  root.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5F, 1}).SetSizeDelta({0, kTitleBarHeight});
  root.Add<LinearLayout>(Axis::Horizontal, LinearLayoutStyle{.Padding = Insets::Symmetric(kPageMargin, 0)});

  UiImageButton& pause = AddIconButton(root, "PauseButton", "icon:pause");
  pause.GetObject().Add<PauseButton>(pause);

  // The flexible space takes the room left over, which keeps the two buttons at the ends.
  UiLabel& level = AddText(AddFlexibleSpace(root), {}, UiLabelStyle::InGameSubtleButtonText);
  level.GetObject().Add<CurrentLevelView>(level);

  RestartLevelButton::AddTo(root);
}

void GameUiView::Link(Contexts& contexts, GameEntity entity) {
  EngineView::Link(contexts, entity);
  const GameStateEntity listener = _gameStateListener.Create(contexts.gameState());
  listener.AddAnyPauseListener(*this);
  listener.AddAnyPauseRemovedListener(*this);
  entity.AddAnyCurrentLevelListener(*this);
  GetObject().SetActive(false);
}

void GameUiView::OnDestroyed(GameEntity entity) {
  EngineView::OnDestroyed(entity);
  // This listener entity is separate from the linked one and has to be reset on its own.
  _gameStateListener.Reset();
}

}  // namespace tessaro
