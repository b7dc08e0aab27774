#pragma once

#include <vector>

#include "entity_model/game/cells.h"

namespace tessaro {

/// A look at the picture and the shapes that lie on it. It owns neither, so it must not outlive them.
struct Board {
  const CellSet& Picture;
  std::vector<const CellSet*> Shapes;

  /// Whether the cell is part of the picture and no shape lies on it.
  bool IsFree(Cell cell) const;

  /// Whether a shape lies on every cell of the picture, which wins the level.
  bool IsCovered() const;
};

}  // namespace tessaro
