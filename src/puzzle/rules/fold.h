#pragma once

#include "puzzle/rules/board.h"
#include "puzzle/rules/hinge.h"

namespace tessaro {

struct FoldResult {
  bool Success = false;
  /// Also of a fold that failed.
  Hinge Mirror;
  /// The doubled shape. Empty when the fold failed.
  CellSet Tiles;
};

struct UnfoldResult {
  Hinge Mirror;
  /// The half that stays.
  CellSet Tiles;
};

/// The move of the game: a shape gains its mirror image beyond its leading edge, if every new cell is free.
FoldResult TryFold(const CellSet& tiles, FoldDirection direction, const Board& board);

/// Whether `TryFold` would succeed.
bool CanFold(const CellSet& tiles, FoldDirection direction, const Board& board);

/// Takes a fold back. `direction` is the opposite of that fold's.
UnfoldResult UnfoldTiles(const CellSet& tiles, FoldDirection direction);

}  // namespace tessaro
