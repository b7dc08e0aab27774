#pragma once

#include "entity_model/game/cells.h"
#include "entity_model/game/fold_direction.h"

namespace tessaro {

/// The grid line over which tiles turn: the one between the coordinates `Edge` and `Edge + Sign` on `Axis`.
struct Hinge {
  /// 0 for x, 1 for y.
  int Axis = 0;
  /// +1 when the tiles travel right or up, -1 when left or down.
  int Sign = 1;
  /// The last column or row on the side from which they come.
  int Edge = 0;

  /// The coordinate of the line on `Axis`.
  float Line() const { return static_cast<float>(Edge) + static_cast<float>(Sign) * 0.5F; }

  /// Whether the cell lies on the side to which the tiles travel.
  bool IsBeyond(Cell cell) const { return cell[Axis] * Sign > Edge * Sign; }

  Cell Mirror(Cell cell) const {
    cell[Axis] = 2 * Edge + Sign - cell[Axis];
    return cell;
  }

  bool operator==(const Hinge&) const = default;
};

/// The leading edge of a shape that folds in the given direction.
Hinge FoldHinge(const CellSet& tiles, FoldDirection direction);

/// The middle line of a shape that unfolds in the given direction, which is the opposite of the fold being undone.
Hinge UnfoldHinge(const CellSet& tiles, FoldDirection direction);

}  // namespace tessaro
