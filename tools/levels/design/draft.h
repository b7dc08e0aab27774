#pragma once

#include <vector>

#include "levels/design/regions.h"
#include "levels/solver/puzzle.h"

namespace tessaro {

/// A level in the making: regions that cover a picture, each with the seed chosen for it.
struct Draft {
  struct Piece {
    const Region* Goal = nullptr;
    const Seed* Start = nullptr;
  };

  std::vector<Piece> Pieces;

  CellMask Cells() const;
  Puzzle ToPuzzle() const;
  LevelData ToLevel() const;
};

}  // namespace tessaro
