#pragma once

#include <vector>

#include "entity_model/game/cells.h"

namespace tessaro {

/// The cells that one palette entry has in a level image.
struct LevelShapeCells {
  int ColorIndex = 0;
  CellSet Tiles;

  bool operator==(const LevelShapeCells&) const = default;
};

/// The cells of the entry with that colour, which is added at the end when there is none yet.
CellSet& TilesOfColor(std::vector<LevelShapeCells>& shapes, int colorIndex);

/// What a level image says. Shapes stand in the order of their first cell, column by column from the bottom left.
struct LevelData {
  /// The picture to cover.
  CellSet LevelTiles;
  /// Where each shape starts.
  std::vector<LevelShapeCells> Shapes;
  /// The further cells that each covers in the solution.
  std::vector<LevelShapeCells> SolvedShapes;
  /// The number of palette entries with which the image was read.
  int MaxColors = 0;

  bool operator==(const LevelData&) const = default;
};

}  // namespace tessaro
