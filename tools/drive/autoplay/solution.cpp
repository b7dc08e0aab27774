/*
 * Rebuilds a level from the live level shape and the snapshot's own shapes, then hands it to the
 * solver.
 */
#include "autoplay/solution.h"

#include "entity_model/contexts.h"

namespace tessaro {

std::optional<Solution> SolveCurrentBoard(const Snapshot& state) {
  LevelData board{.LevelTiles = Contexts::sharedInstance().game().levelShape().Tiles};
  for (const CellSet& shape : state.Shapes) board.Shapes.push_back({.Tiles = shape});
  return SolveLevel(board);
}

}  // namespace tessaro
