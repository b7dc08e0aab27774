/*
 * Builds the board on demand from the shapes that are not marked `Destroyed`.
 */
#include "puzzle/moves/live_shapes.h"

namespace tessaro {

LiveShapes::LiveShapes(GameContext& game)
    : _game(game), _group(game.GetGroup(GameMatcher::Shape().NoneOf(GameMatcher::Destroyed()))) {}

Board LiveShapes::CurrentBoard() const {
  Board board{_game.levelShape().Tiles, {}};
  // A folding shape is on the board too, but its mirror cells lie beyond its own edge.
  for (const GameEntity shape : GetEntities()) board.Shapes.push_back(&shape.shape().Tiles);
  return board;
}

}  // namespace tessaro
