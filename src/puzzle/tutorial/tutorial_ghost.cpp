/*
 * Shows the expected fold as a looping flap on a shape. Restart clears the old flap and schedules
 * Appear, which builds the next one from the shape's cells and the current step.
 */
#include "puzzle/tutorial/tutorial_ghost.h"

#include "app/theme/theme_service.h"
#include "engine/scene/object.h"
#include "puzzle/tutorial/tutorial.h"

namespace tessaro {

namespace {

constexpr float kWaitSeconds = 1;

}  // namespace

void TutorialGhost::Restart() {
  if (_flap) _flap->GetObject().Destroy();
  // Also cancels a call still waiting, which could otherwise bring a ghost after the tutorial has
  // ended.
  _wait.Kill();
  if (!_game.isTutorial() || !_game.hasTutorialStep() || _game.isLevelComplete()) return;
  _wait = DelayedCall(*this, kWaitSeconds, [this] { Appear(); });
}

void TutorialGhost::Appear() {
  const CellSet& cells = _shape.shape().Tiles;
  const FoldDirection direction = kTutorialSteps.at(_game.tutorialStep().Value).Direction;
  _flap = FlapView::Create(GetObject(), cells, FoldHinge(cells, direction));
  _flap->SetTutorialMaterial();
  _flap->SetLook(ThemeService::IndexToTileThemeConfig(_shape.shapeColor().Value));
  _flap->TurnOver(kTutorialLoopSeconds).SetLoops(kForever);
}

}  // namespace tessaro
