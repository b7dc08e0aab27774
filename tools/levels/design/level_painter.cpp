/*
 * Draws a level one pixel a cell: first the whole board, then the starts and hints over it, so the
 * later colours replace the board's.
 */
#include "levels/design/level_painter.h"

#include <stdexcept>

#include <fmt/format.h>

#include "puzzle/rules/bounds.h"

namespace tessaro {

Bitmap PaintLevel(const LevelData& level, const ILevelConfig& config, std::span<const LevelColors> palette) {
  // The largest coordinates plus one give the size, so cells must not have negative coordinates.
  Bitmap image(GetBounds(level.LevelTiles).Max + 1, Pixel::From(config.EmptyColor));
  const auto paint = [&](const CellSet& cells, Color color) {
    for (const Cell cell : cells) image.At(cell.x, cell.y) = Pixel::From(color);
  };
  const auto entry = [&](int index) {
    if (index >= std::ssize(palette)) throw std::runtime_error(fmt::format("has only {} colours", palette.size()));
    return palette[index];
  };
  paint(level.LevelTiles, config.LevelColor);
  for (const auto& [index, tiles] : level.Shapes) paint(tiles, entry(index).Start);
  for (const auto& [index, tiles] : level.SolvedShapes) paint(tiles, entry(index).Solve());
  return image;
}

}  // namespace tessaro
