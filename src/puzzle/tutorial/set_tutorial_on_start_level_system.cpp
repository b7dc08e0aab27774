/*
 * Sets the tutorial flag and step whenever a level start is requested. The flag and the step
 * change together, so a step left from an earlier level does not outlive the tutorial.
 */
#include "puzzle/tutorial/set_tutorial_on_start_level_system.h"

#include "puzzle/tutorial/tutorial.h"

namespace tessaro {

SetTutorialOnStartLevelSystem::SetTutorialOnStartLevelSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input(), {InputMatcher::StartLevel().Added()}), _game(contexts.game()) {}

void SetTutorialOnStartLevelSystem::Execute(const std::vector<InputEntity>& requests) {
  // Of several requests a daily one wins, and otherwise the first.
  const bool isDaily = std::ranges::any_of(requests, [](InputEntity request) { return request.isDailyLevel(); });
  // Finds the first fold of the level, so level 1 begins at step 2 and level 2 finds none.
  const auto step = std::ranges::find(kTutorialSteps, requests.front().startLevel().Value, &TutorialFold::Level);

  _game.isTutorial(!isDaily && step != kTutorialSteps.end());
  if (_game.isTutorial()) {
    _game.ReplaceTutorialStep(static_cast<int>(step - kTutorialSteps.begin()));
  } else if (_game.hasTutorialStep()) {
    _game.RemoveTutorialStep();
  }
}

}  // namespace tessaro
