#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/shelf_packer.h"

namespace tessaro {

class Font;
class Sprite;

/// Where a picture lies in the atlas, and the largest part of it that is one colour all over.
struct AtlasPicture {
  Rect Texels;
  /// Where filtering reads nothing but `SolidTexel`, which is premultiplied. It may reach past `Texels`.
  Rect Solid;
  Pixel SolidTexel;
};

/// The one texture that sprites and glyphs are drawn from. Each is rasterised when it is first wanted at a size, and
/// must outlive the atlas. Nothing here needs a GPU: new pixels wait until the renderer takes them.
class Atlas {
 public:
  /// Glyphs are kept at this many offsets within a pixel, so that small text is spaced evenly.
  static constexpr int kGlyphPhases = 3;

  struct Glyph {
    Rect Texels;
    Vec2 Offset{0};  ///< From the pen to the bottom left corner.
  };

  /// Premultiplied pixels that the texture does not hold yet.
  struct Patch {
    Vec2Int Corner;
    Bitmap Picture;
  };

  Atlas();

  Vec2Int Size() const { return _packer.Size(); }

  /// Texels for drawing a plain colour.
  const AtlasPicture& White() const { return _white; }

  /// A very large or soft sprite gets fewer texels than `size`. What finds no room gets empty texels.
  AtlasPicture FindSprite(const Sprite& sprite, Vec2Int size);
  Glyph FindGlyph(const Font& font, std::uint32_t glyph, float pixelsPerEm, int phase);

  bool HasOverflowed() const { return _hasOverflowed; }

  /// Grows each time the atlas forgets everything, after which the same texels may hold other pictures.
  std::uint64_t Revision() const { return _revision; }

  /// Forgets everything, for painting a frame again. If that has been tried for this frame, it also grows, and when it
  /// may grow no more it makes sprites coarser.
  void MakeRoom(bool isFirstTry);

  std::vector<Patch> TakePatches() { return std::exchange(_patches, {}); }

 private:
  struct Key {
    const void* Source;
    std::uint64_t Variant;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const { return std::hash<const void*>()(key.Source) * 31 + key.Variant; }
  };

  void Reset(Vec2Int size);
  Rect Add(const Bitmap& bitmap);
  /// Adds a picture and finds its solid part.
  AtlasPicture AddPicture(const Bitmap& bitmap);

  ShelfPacker _packer{Vec2Int(0)};
  std::unordered_map<Key, AtlasPicture, KeyHash> _sprites;
  std::unordered_map<Key, Glyph, KeyHash> _glyphs;
  std::vector<Patch> _patches;
  AtlasPicture _white;
  int _maxSpriteSide;
  std::uint64_t _revision = 0;
  bool _hasOverflowed = false;
};

/// The least of a few fixed sizes that holds `pixels`, so that what changes size gradually is seldom rasterised anew.
int SteppedRasterSize(float pixels);

}  // namespace tessaro
