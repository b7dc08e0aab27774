/*
 * Takes the latest step off the history and puts an `Unfold` request on its shape, which
 * `UnfoldShapeSystem` then answers.
 */
#include "puzzle/moves/undo_move_system.h"

#include "app/save/savegame_service.h"

namespace tessaro {

UndoMoveSystem::UndoMoveSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input(), {InputMatcher::Undo().Added()}), _game(contexts.game()) {}

void UndoMoveSystem::Initialize() { _game.ReplaceUndoCount(SavegameService::Instance().UndoCount()); }

void UndoMoveSystem::Execute(const std::vector<InputEntity>& requests) {
  // Requests are used up even when there is nothing to undo, and several in one pass take back a
  // single step.
  for (const InputEntity request : requests) request.Destroy();

  std::vector<LevelStep> steps = _game.levelSteps().Value;
  if (steps.empty()) return;
  steps.back().Entity.AddUnfold(Opposite(steps.back().Direction));
  steps.pop_back();
  _game.ReplaceLevelSteps(steps);
  // The count stops at 0.
  _game.ReplaceUndoCount(std::max(_game.undoCount().Value - 1, 0));
}

}  // namespace tessaro
