#pragma once

#include "entity_events/listeners.h"
#include "puzzle/board/flap_view.h"

namespace tessaro {

/// On a shape during the tutorial: a translucent copy that makes the expected fold, over and over.
class TutorialGhost : public Behaviour,
                      public IShapeListener,
                      public IAnyTutorialStepListener,
                      public IAnyTutorialRemovedListener,
                      public IAnyLevelCompleteListener {
 public:
  TutorialGhost(GameContext& game, GameEntity shape);

  void OnShape(GameEntity /*entity*/, const CellSet& /*tiles*/) override { Restart(); }
  void OnAnyTutorialStep(GameEntity /*entity*/, int /*value*/) override { Restart(); }
  void OnAnyTutorialRemoved(GameEntity /*entity*/) override { Restart(); }
  void OnAnyLevelComplete(GameEntity /*entity*/) override { Restart(); }

 private:
  /// Takes the ghost away, and brings a new one after a moment if the tutorial still goes on.
  void Restart();
  void Appear();

  GameContext& _game;
  GameEntity _shape;
  Ref<FlapView> _flap;
  Tween _wait;
};

}  // namespace tessaro
