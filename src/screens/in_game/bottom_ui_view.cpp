/*
 * Builds the bar of three buttons and fades it in or out as levels, rounds and pauses come and go.
 * The events end in Show or Hide, which animate the shared canvas group and switch the buttons on
 * or off. OnCreate passes the contexts to the buttons.
 */
#include "screens/in_game/bottom_ui_view.h"

#include "app/config/game_config.h"
#include "app/save/savegame_service.h"
#include "engine/tween/shortcuts.h"
#include "puzzle/levels/level_service.h"
#include "screens/in_game/hint_button_view.h"
#include "screens/in_game/skip_button_view.h"
#include "screens/in_game/undo_button_view.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr float kBarFadeSeconds = 0.5F;

}  // namespace

void BottomUiView::Build(Object& root) {
  auto& view = root.Add<BottomUiView>();
  root.Rect().Pin({0.5F, 0}, {kContentWidth, kInGameButtonSize.y}, {0, kSmallGap});
  root.Add<LinearLayout>(Axis::Horizontal, LinearLayoutStyle{.Spacing = kLargeGap});
  view._canvasGroup = &root.Add<CanvasGroup>();
  // Starts transparent, so that the first Show has something to fade in from.
  view._canvasGroup->SetAlpha(0);
  // Braces are evaluated from left to right, which fixes the order in which the buttons join the
  // row.
  view._bottomUiButtons = {&UndoButtonView::AddTo(root), &HintButtonView::AddTo(root), &SkipButtonView::AddTo(root)};
}

void BottomUiView::Link(Contexts& contexts, GameEntity entity) {
  EngineView::Link(contexts, entity);
  entity.AddAnyCurrentLevelListener(*this);
  entity.AddAnyLevelCompleteListener(*this);
  // Rounds and pauses belong to another context than the linked entity, so they need a listener
  // entity of their own.
  const GameStateEntity listener = _gameStateListener.Create(contexts.gameState());
  listener.AddAnyRoundStartedListener(*this);
  listener.AddAnyPauseListener(*this);
  listener.AddAnyPauseRemovedListener(*this);
  OnAnyCurrentLevel(contexts.game().currentLevelEntity(), SavegameService::Instance().HighestLevel());
  // The buttons start switched off. A fade in from the call above has its own OnStart to switch
  // them on.
  SetButtonsActive(false);
}

void BottomUiView::OnDestroyed(GameEntity entity) {
  EngineView::OnDestroyed(entity);
  _gameStateListener.Reset();
}

void BottomUiView::OnAnyCurrentLevel(GameEntity entity, int value) {
  // With a minimum of 3 and 50 levels, 3 to 48 show the bar, and 2 and 49 hide it. A daily level
  // passes the minimum whatever its number, but the check for the last level still applies to it.
  const bool isPastTutorial = value >= _contexts.config().game().MinLevelForBottomUi || entity.isDailyLevel();
  const bool isLast = value >= LevelService::LevelCount() - 1;
  if (isPastTutorial && !isLast) {
    Show();
  } else {
    Hide();
  }
}

void BottomUiView::Show() {
  _fade = FadeTo(*_canvasGroup, 1, kBarFadeSeconds).OnStart([this] { SetButtonsActive(true); });
}

void BottomUiView::Hide() {
  // The buttons stay active until the fade completes, or they would vanish at once instead of
  // fading.
  _fade = FadeTo(*_canvasGroup, 0, kBarFadeSeconds).OnComplete([this] { SetButtonsActive(false); });
}

void BottomUiView::SetButtonsActive(bool isActive) {
  for (const BottomUiButton* button : _bottomUiButtons) button->GetObject().SetActive(isActive);
}

void BottomUiView::OnCreate() {
  // Until Setup has run, a button's contexts pointer is null and its Game() must not be called.
  for (BottomUiButton* button : _bottomUiButtons) button->Setup(_contexts);
}

}  // namespace tessaro
