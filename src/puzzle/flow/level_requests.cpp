/*
 * Turns wishes of the menus into entities and flags that other systems act on. A level is asked
 * for with a StartLevel request, whose daily flag decides which start system serves it.
 */
#include "puzzle/flow/level_requests.h"

#include "app/views/view_game_context_extension.h"

namespace tessaro {

namespace {

const std::vector<GameEntity>& OpenScreens(Contexts& contexts) {
  return contexts.app().GetEntityWithModalStack(ModalCategory::Screen).modalStack().Value;
}

}  // namespace

void RequestLevel(Contexts& contexts, int level, bool isDaily) {
  const InputEntity request = contexts.input().CreateEntity();
  request.AddStartLevel(level);
  request.isDailyLevel(isDaily);
}

void RequestCurrentLevel(Contexts& contexts) {
  const GameEntity level = contexts.game().currentLevelEntity();
  // The daily flag goes along, so a daily level restarts as one.
  RequestLevel(contexts, level.currentLevel().Value, level.isDailyLevel());
}

void LeaveMenusForLevel(Contexts& contexts, int level, bool isDaily) {
  RequestLevel(contexts, level, isDaily);
  // The screens are only marked here, and the undo actions are emptied with them.
  for (const GameEntity screen : OpenScreens(contexts)) screen.isDestroyed(true);
  contexts.app().ReplaceUndoActions({});
}

void PauseInMainMenu(Contexts& contexts) {
  // The pause is set even when a screen is open; only the creation of the menu depends on an empty
  // stack.
  contexts.gameState().isPause(true);
  if (OpenScreens(contexts).empty()) ViewGameContextExtension::CreateGameScreen(contexts.game(), "MainMenu", true);
}

}  // namespace tessaro
