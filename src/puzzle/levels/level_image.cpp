/*
 * Turns a PNG into level data in stages: read the bytes, check the size in the header, decode,
 * then sort each pixel by colour. A pixel is tested separately against the empty colour, the start
 * colours and the solution colours. Problems that only the finished data can show, such as a level
 * without shapes, are checked last.
 */
#include "puzzle/levels/level_image.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/resources.h"

namespace tessaro {
namespace {

// The limit applies to each channel and is exclusive: 0.50 matches 0.58 but not 0.65.
constexpr float kColorTolerance = 0.1F;

bool AreEqual(Color a, Color b) {
  return std::abs(a.R - b.R) < kColorTolerance && std::abs(a.G - b.G) < kColorTolerance &&
         std::abs(a.B - b.B) < kColorTolerance;
}

/// Gives the cell to the first palette entry whose `colorOf` matches the pixel, if there is one.
template <class ColorOf>
void AddToShape(std::vector<LevelShapeCells>& shapes, Cell cell, Color pixel, std::span<const LevelColors> palette,
                ColorOf colorOf) {
  // The first match wins, so when two palette colours are close to the same pixel, the order of
  // the palette decides.
  const auto entry = std::ranges::find_if(
      palette, [pixel](Color color) { return AreEqual(color, pixel); }, colorOf);
  // The position in the palette is the key, so a start shape and its solution cells share one
  // `ColorIndex`.
  if (entry != palette.end()) TilesOfColor(shapes, static_cast<int>(entry - palette.begin())).insert(cell);
}

/// Asks the header, since decoding a huge picture is itself what must not happen.
bool IsTooLarge(std::string_view png) {
  // A PNG opens with 8 signature bytes, then 4 for the chunk length and 4 for its type, which puts
  // the width at 16 and the height at 20.
  constexpr std::size_t kWidthOffset = 16;
  constexpr std::size_t kHeightOffset = 20;
  constexpr std::size_t kNumberSize = 4;
  // Fewer than 24 bytes, or another signature, gives no size to judge, so the answer is left to
  // the decoder.
  if (!png.starts_with("\x89PNG") || png.size() < kHeightOffset + kNumberSize) return false;

  const auto numberAt = [png](std::size_t offset) {
    std::uint32_t number = 0;
    // The most significant byte comes first: 0, 0, 1, 0 gives 256. Without the cast, a byte above
    // 127 could be sign-extended and spoil the number.
    for (const char byte : png.substr(offset, kNumberSize)) number = number << 8U | static_cast<std::uint8_t>(byte);
    return number;
  };
  // A side of 128 still passes, and 129 does not.
  return std::max(numberAt(kWidthOffset), numberAt(kHeightOffset)) > kMaxLevelImageSide;
}

}  // namespace

LevelImageError::LevelImageError(const std::filesystem::path& file, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", file.string(), reason)) {}

LevelData ReadLevelPixels(const Bitmap& image, Color emptyColor, std::span<const LevelColors> palette) {
  LevelData level{.MaxColors = static_cast<int>(palette.size())};
  // Columns must be the outer loop, because shapes are added when their first cell turns up and
  // `LevelData` promises that order.
  for (int x = 0; x < image.Width(); ++x) {
    for (int y = 0; y < image.Height(); ++y) {
      const Cell cell(x, y);
      const Color pixel = image.At(x, y).ToColor();
      if (!AreEqual(pixel, emptyColor)) level.LevelTiles.insert(cell);
      AddToShape(level.Shapes, cell, pixel, palette, &LevelColors::Start);
      AddToShape(level.SolvedShapes, cell, pixel, palette, &LevelColors::Solve);
    }
  }
  return level;
}

LevelData ReadLevelImage(const std::filesystem::path& file, Color emptyColor, std::span<const LevelColors> palette) {
  const std::string bytes = Resources(file.parent_path()).Read(file.filename().string()).value_or("");
  // This has to come before `Bitmap::FromPng`, which would otherwise decode the picture first.
  if (IsTooLarge(bytes)) {
    throw LevelImageError(file, fmt::format("the level image is larger than {0} x {0} pixels", kMaxLevelImageSide));
  }
  const std::optional<Bitmap> image = Bitmap::FromPng(bytes);
  if (!image) throw LevelImageError(file, "the level image cannot be read");

  LevelData level = ReadLevelPixels(*image, emptyColor, palette);
  // Only the picture and the start shapes are required; `SolvedShapes` may stay empty without an
  // error.
  if (level.LevelTiles.empty()) throw LevelImageError(file, "the level image has no cell");
  if (level.Shapes.empty()) throw LevelImageError(file, "the level image has no shape");
  return level;
}

}  // namespace tessaro
