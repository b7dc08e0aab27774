/*
 * Draws levels into a grid of equal frames, ten to a row, with level 0 at the top left. Each level
 * is centred in its frame, and its index goes into the strip above. Positions are in pixels with y
 * pointing up, so rows of frames are counted down from the top.
 */
#include "levels/review/contact_sheet.h"

#include <array>
#include <string>

#include "levels/solver/cell_mask.h"
#include "puzzle/rules/bounds.h"

namespace tessaro {
namespace {

constexpr int kColumns = 10;
constexpr int kCellPixels = 14;

// The largest board plus a border one cell wide on each side.
constexpr Vec2Int kFramePixels{(kMaxBoardWidth + 2) * kCellPixels, (kMaxBoardHeight + 2) * kCellPixels};

constexpr Color kPaper = Color::FromRgb(0xfaf7f0);
constexpr Color kInk = Color::FromRgb(0x55504a);
constexpr float kHintStrength = 0.5F;
constexpr std::array kShapeRgb = {0xd93a35U, 0x2d9143U, 0x2563c9U, 0xd9a300U,
                                  0xd4439dU, 0x0d9fa8U, 0xe66b0fU, 0x6b40bfU};

/// Three dots by five, an octal digit a row.
constexpr std::array kDigitDots = {075557, 026227, 071747, 071717, 055711, 074717, 074757, 071111, 075757, 075717};
constexpr Vec2Int kDigitSize(3, 5);
constexpr int kDotPixels = 2;

void FillSquare(Bitmap& sheet, Vec2Int corner, int side, Color color) {
  for (int y = 0; y < side; ++y) std::fill_n(&sheet.At(corner.x, corner.y + y), side, Pixel::From(color));
}

void DrawNumber(Bitmap& sheet, Vec2Int corner, int number) {
  for (const char digit : std::to_string(number)) {
    for (int dot = 0; dot < kDigitSize.x * kDigitSize.y; ++dot) {
      // Bit 0 is the bottom right dot, and bits run leftwards and then up: dot 4 lands at x = 2 -
      // 1 = 1, y = 1.
      const Vec2Int place(kDigitSize.x - 1 - dot % kDigitSize.x, dot / kDigitSize.x);
      if ((kDigitDots[digit - '0'] >> dot & 1) != 0) FillSquare(sheet, corner + place * kDotPixels, kDotPixels, kInk);
    }
    // Three dots and a gap of one, so 8 pixels a digit.
    corner.x += (kDigitSize.x + 1) * kDotPixels;
  }
}

void DrawLevel(Bitmap& sheet, Vec2Int frame, const LevelData& level) {
  const CellBounds bounds = GetBounds(level.LevelTiles);
  const Vec2Int margin = (kFramePixels - (bounds.Size() + 1) * kCellPixels) / 2;
  // A board larger than its frame is left out, and only its number appears.
  if (margin.x < 0 || margin.y < 0) return;

  const auto draw = [&](const CellSet& cells, Color color) {
    for (const Cell cell : cells) {
      // A side of 13 in a cell of 14 pixels leaves a thin line between cells.
      FillSquare(sheet, frame + margin + (cell - bounds.Min) * kCellPixels, kCellPixels - 1, color);
    }
  };
  // Colours repeat after eight shapes, so shape 8 looks like shape 0.
  const auto colorOf = [](int index) { return Color::FromRgb(kShapeRgb[index % kShapeRgb.size()]); };
  draw(level.LevelTiles, kInk);
  for (const auto& [index, tiles] : level.Shapes) draw(tiles, colorOf(index));
  for (const auto& [index, tiles] : level.SolvedShapes) draw(tiles, Lerp(kPaper, colorOf(index), kHintStrength));
}

}  // namespace

Bitmap DrawContactSheet(std::span<const LevelData> levels) {
  const int count = static_cast<int>(levels.size());
  // Rounds up: 23 levels need (23 + 9) / 10 = 3 rows.
  const int rows = (count + kColumns - 1) / kColumns;
  Bitmap sheet(kFramePixels * Vec2Int(kColumns, rows), Pixel::From(kPaper));
  for (int index = 0; index < count; ++index) {
    // With 3 rows, index 12 goes to column 2 and row 3 - 1 - 1 = 1.
    const Vec2Int frame = kFramePixels * Vec2Int(index % kColumns, rows - 1 - index / kColumns);
    DrawLevel(sheet, frame, levels[index]);
    // Starts 13 pixels below the frame's top. Digits are 10 pixels high, so they stay within the
    // border.
    DrawNumber(sheet, frame + Vec2Int(kCellPixels, kFramePixels.y - kCellPixels + 1), index);
  }
  return sheet;
}

}  // namespace tessaro
