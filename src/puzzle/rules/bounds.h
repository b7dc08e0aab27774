#pragma once

#include "entity_model/game/cells.h"

namespace tessaro {

/// The smallest rectangle of cell centres that holds some cells. Both corners are inside it.
struct CellBounds {
  Cell Min{0};
  Cell Max{0};

  /// The distance between the outer cells, which is one less than the number of columns and of rows.
  Vec2Int Size() const { return Max - Min; }
  Vec2 Center() const { return Vec2(Min + Max) * 0.5F; }
  bool operator==(const CellBounds&) const = default;
};

/// All zero for no cells.
CellBounds GetBounds(const CellSet& cells);

}  // namespace tessaro
