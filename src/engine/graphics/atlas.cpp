/*
 * Packs rasterised sprites and glyphs into one texture and remembers where each lies, by source
 * and size. A first request rasterises, takes room from `_packer` and queues a patch; later ones
 * only look it up. When room runs out, `_hasOverflowed` stops further rasterising, and new entries
 * stay empty until `MakeRoom` clears everything through `Reset`.
 */
#include "engine/graphics/atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/graphics/sprite.h"
#include "engine/graphics/uniform_area.h"
#include "engine/text/font.h"

namespace tessaro {
namespace {

constexpr Vec2Int kFirstSize(2048, 1024);    // 8 MiB
constexpr Vec2Int kLargestSize(2048, 1792);  // 14 MiB
constexpr int kMaxSpriteSide = 1000;
constexpr int kMinSpriteSide = 16;
constexpr float kSizesPerPixel = 4;

// Filtering reaches a little beyond a picture, so its outermost texels are repeated around it.
constexpr int kMargin = 2;

Pixel Premultiplied(Pixel pixel) {
  const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.A + 127) / 255); };
  return {scale(pixel.R), scale(pixel.G), scale(pixel.B), pixel.A};
}

Bitmap PremultipliedWithMargin(const Bitmap& bitmap) {
  Bitmap result(bitmap.Size() + 2 * kMargin);
  for (int y = 0; y < result.Height(); ++y) {
    const int row = std::clamp(y - kMargin, 0, bitmap.Height() - 1);
    for (int x = 0; x < result.Width(); ++x) {
      result.At(x, y) = Premultiplied(bitmap.At(std::clamp(x - kMargin, 0, bitmap.Width() - 1), row));
    }
  }
  return result;
}

std::uint64_t Pair(std::uint64_t high, std::uint64_t low) { return high << 32U | low; }

}  // namespace

Atlas::Atlas() : _maxSpriteSide(kMaxSpriteSide) { Reset(kFirstSize); }

AtlasPicture Atlas::FindSprite(const Sprite& sprite, Vec2Int size) {
  size = glm::clamp(size, 1, _maxSpriteSide);
  if (sprite.MaxPixels() > 0) size = glm::min(size, sprite.MaxPixels());
  const auto [entry, isNew] = _sprites.try_emplace({&sprite, Pair(size.x, size.y)});
  if (isNew && !_hasOverflowed) entry->second = AddPicture(sprite.Rasterize(size));
  return entry->second;
}

Atlas::Glyph Atlas::FindGlyph(const Font& font, std::uint32_t glyph, float pixelsPerEm, int phase) {
  // Sizes go in quarter pixels: 12.3 becomes 49, which is rasterised at 12.25.
  const auto size = static_cast<std::uint32_t>(pixelsPerEm * kSizesPerPixel + 0.5F);
  // Size and phase share the low half without clashing while `phase` is below `kGlyphPhases`: 49
  // and 2 give 149.
  const auto [entry, isNew] = _glyphs.try_emplace({&font, Pair(glyph, size * kGlyphPhases + phase)});
  if (isNew && !_hasOverflowed) {
    const GlyphRaster raster = font.Rasterize(glyph, size / kSizesPerPixel, static_cast<float>(phase) / kGlyphPhases);
    entry->second = {Add(raster.Picture), raster.Offset};
  }
  return entry->second;
}

void Atlas::MakeRoom(bool isFirstTry) {
  if (isFirstTry) {
    _maxSpriteSide = kMaxSpriteSide;
  } else if (Size() == kLargestSize) {
    // Halves the side with its margins included: 1000 gives 1004 / 2 - 4 = 498, so two fit where
    // one did.
    _maxSpriteSide = std::max((_maxSpriteSide + 2 * kMargin) / 2 - 2 * kMargin, kMinSpriteSide);
  }
  Reset(isFirstTry ? Size() : kLargestSize);
}

void Atlas::Reset(Vec2Int size) {
  _packer = ShelfPacker(size);
  _sprites.clear();
  _glyphs.clear();
  _patches.clear();
  _hasOverflowed = false;
  ++_revision;
  // The white texel was forgotten with the rest, so it is added anew before anything else can take
  // the room.
  _white = AddPicture(Bitmap({1, 1}, Pixel::From(kWhite)));
}

Rect Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.IsEmpty()) return {};
  const std::optional<Vec2Int> corner = _packer.Take(bitmap.Size() + 2 * kMargin);
  if (!corner) {
    _hasOverflowed = true;
    return {};
  }
  _patches.push_back({*corner, PremultipliedWithMargin(bitmap)});
  return {*corner + kMargin, *corner + kMargin + bitmap.Size()};
}

AtlasPicture Atlas::AddPicture(const Bitmap& bitmap) {
  AtlasPicture picture{.Texels = Add(bitmap)};
  // Nothing was added, so the last patch, if there is one, belongs to another picture.
  if (picture.Texels == Rect{}) return picture;
  const Patch& added = _patches.back();
  // Filtering reads the texels about a point, so only points half a texel inside the area read it alone.
  const UniformArea solid = FindLargestUniformArea(added.Picture);
  // The search covers the margin too, so the area can start before `Texels`. An area 5 texels wide
  // shrinks to the span from 0.5 to 4.5.
  picture.Solid = {Vec2(added.Corner + solid.Pixels.Min) + 0.5F, Vec2(added.Corner + solid.Pixels.Max) - 0.5F};
  picture.SolidTexel = solid.Value;
  return picture;
}

int SteppedRasterSize(float pixels) {
  // 4, 6, 8, 12, 16, 24 and so on.
  const auto wanted = static_cast<unsigned>(std::clamp<float>(std::ceil(pixels), 4, kMaxSpriteSide));
  // 5 gives a power of 8 with 6 between, so 6; 7 exceeds 6 and gives 8.
  const unsigned power = std::bit_ceil(wanted);
  const unsigned between = power / 4 * 3;
  return static_cast<int>(wanted <= between ? between : power);
}

}  // namespace tessaro
