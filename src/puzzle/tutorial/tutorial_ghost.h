#pragma once

#include "entity_model/game/game_context.h"
#include "puzzle/board/flap_view.h"

namespace tessaro {

/// On a shape during the tutorial: a translucent copy that makes the expected fold, over and over.
class TutorialGhost : public Behaviour {
 public:
  TutorialGhost(GameContext& game, GameEntity shape) : _game(game), _shape(shape) {}

  /// Takes the ghost away, and brings a new one after a moment if the tutorial still goes on.
  void Restart();

 private:
  void Appear();

  GameContext& _game;
  GameEntity _shape;
  Ref<FlapView> _flap;
  Tween _wait;
};

}  // namespace tessaro
