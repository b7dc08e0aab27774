/*
 * Counts folds on shapes as tutorial steps. Filter lets a fold through while the tutorial, its
 * step and a current level exist, which Execute relies on when it reads them.
 */
#include "puzzle/tutorial/increase_tutorial_step_on_fold_system.h"

#include "puzzle/tutorial/tutorial.h"

namespace tessaro {

IncreaseTutorialStepOnFoldSystem::IncreaseTutorialStepOnFoldSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::AllOf(GameMatcher::Shape(), GameMatcher::Fold()).Added()}),
      _game(contexts.game()) {}

bool IncreaseTutorialStepOnFoldSystem::Filter(GameEntity entity) const {
  return entity.hasFold() && !entity.isDestroyed() && _game.isTutorial() && _game.hasTutorialStep() &&
         _game.hasCurrentLevel();
}

void IncreaseTutorialStepOnFoldSystem::Execute(const std::vector<GameEntity>& entities) {
  // Folds that arrive together count one step each: at step 2, two of them give 4, the size of the
  // table, and the tutorial ends.
  const int step = _game.tutorialStep().Value + static_cast<int>(entities.size());
  if (step < std::ssize(kTutorialSteps)) {
    _game.ReplaceTutorialStep(step);
    return;
  }
  RecordTutorialComplete(_game.currentLevel().Value);
  _game.isTutorial(false);
  _game.RemoveTutorialStep();
}

}  // namespace tessaro
