#pragma once

#include "entity_model/game/game_context.h"
#include "puzzle/rules/board.h"

namespace tessaro {

/// The shapes of the level being played. Those of the level before linger until the end of the pass, and do not count.
class LiveShapes {
 public:
  explicit LiveShapes(GameContext& game);

  std::vector<GameEntity> GetEntities() const { return _group.GetEntities(); }

  /// The picture with these shapes on it, valid until one of them changes. There must be a `LevelShape`.
  Board CurrentBoard() const;

 private:
  GameContext& _game;
  Group<GameEntity> _group;
};

}  // namespace tessaro
