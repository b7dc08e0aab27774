/*
 * Derives the hinge from the outer bounds alone, so gaps in a shape do not matter.
 */
#include "puzzle/rules/hinge.h"

#include "puzzle/rules/bounds.h"

namespace tessaro {

Hinge FoldHinge(const CellSet& tiles, FoldDirection direction) {
  const int axis = AxisOf(direction);
  const int sign = SignOf(direction);
  const CellBounds bounds = GetBounds(tiles);
  // Columns 2 to 4 fold right at edge 4 and left at edge 2.
  return {axis, sign, sign > 0 ? bounds.Max[axis] : bounds.Min[axis]};
}

Hinge UnfoldHinge(const CellSet& tiles, FoldDirection direction) {
  const int axis = AxisOf(direction);
  const int sign = SignOf(direction);
  const CellBounds bounds = GetBounds(tiles);
  // Columns 0 to 3 have size 3 and half 1, so unfolding left gives edge 3 - 1 = 2.
  const int half = bounds.Size()[axis] / 2;
  return {axis, sign, sign > 0 ? bounds.Min[axis] + half : bounds.Max[axis] - half};
}

}  // namespace tessaro
