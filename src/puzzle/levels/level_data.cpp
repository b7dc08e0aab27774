/*
 * Looks up the entry of a palette colour by linear search and creates it on the first request.
 */
#include "puzzle/levels/level_data.h"

#include <algorithm>

namespace tessaro {

CellSet& TilesOfColor(std::vector<LevelShapeCells>& shapes, int colorIndex) {
  auto shape = std::ranges::find(shapes, colorIndex, &LevelShapeCells::ColorIndex);
  // Insertion may move the entries, so a reference from an earlier call must not be kept.
  if (shape == shapes.end()) shape = shapes.insert(shape, {.ColorIndex = colorIndex});
  return shape->Tiles;
}

}  // namespace tessaro
