#include "puzzle/tutorial/tutorial_ghost.h"

#include "app/theme/theme_service.h"
#include "engine/scene/object.h"
#include "puzzle/tutorial/tutorial.h"

namespace tessaro {

namespace {

constexpr float kWaitSeconds = 1;
constexpr float kAlpha = 0.3F;

}  // namespace

TutorialGhost::TutorialGhost(GameContext& game, GameEntity shape) : _game(game), _shape(shape) {
  shape.AddShapeListener(*this);
  shape.AddAnyTutorialStepListener(*this);
  shape.AddAnyTutorialRemovedListener(*this);
  shape.AddAnyLevelCompleteListener(*this);
}

void TutorialGhost::Restart() {
  if (_flap) _flap->GetObject().Destroy();
  _wait.Kill();
  if (!_game.isTutorial() || !_game.hasTutorialStep() || _game.isLevelComplete()) return;
  _wait = DelayedCall(*this, kWaitSeconds, [this] { Appear(); });
}

void TutorialGhost::Appear() {
  const CellSet& cells = _shape.shape().Tiles;
  const FoldDirection direction = kTutorialSteps.at(_game.tutorialStep().Value).Direction;
  const TileThemeConfig look = ThemeService::IndexToTileThemeConfig(_shape.shapeColor().Value);
  _flap = FlapView::Create(GetObject(), cells, FoldHinge(cells, direction));
  _flap->SetLook({look.Tile, look.Color.WithA(kAlpha)});
  _flap->TurnOver(kTutorialLoopSeconds).SetLoops(kForever);
}

}  // namespace tessaro
