#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"

namespace tessaro {

class Resources;

/// One glyph of a shaped text. Lengths are in ems.
struct ShapedGlyph {
  std::uint32_t Index = 0;  ///< 0 where the typeface lacks the character.
  std::uint32_t Byte = 0;   ///< Where its character starts in the text.
  float Advance = 0;        ///< Kerning included.
  Vec2 Offset{0};
};

/// A glyph in white, and the place of its bottom left pixel as seen from the pen.
struct GlyphRaster {
  Bitmap Picture;
  Vec2Int Offset{0};
};

enum class Ligatures { Off, On };

/// A typeface: turns UTF-8 into kerned glyphs, and glyphs into pixels.
class Font {
 public:
  /// "Quicksand-Bold" is fonts/Quicksand-Bold.ttf.
  static std::unique_ptr<Font> Load(const Resources& resources, std::string_view name);
  ~Font();

  /// The distance between baselines, in ems.
  float LineHeight() const { return _lineHeight; }

  /// The height of a capital letter, in ems.
  float CapHeight() const { return _capHeight; }

  std::vector<ShapedGlyph> Shape(std::string_view text, Ligatures ligatures = Ligatures::Off) const;

  /// `shift` moves the glyph to the right by a fraction of a pixel.
  GlyphRaster Rasterize(std::uint32_t glyph, float pixelsPerEm, float shift) const;

  /// The outline of a glyph as the data of an SVG path, with y upward.
  std::string SvgPath(std::uint32_t glyph, float unitsPerEm) const;

 private:
  struct Faces;

  explicit Font(std::unique_ptr<Faces> faces);

  std::unique_ptr<Faces> _faces;
  float _lineHeight = 0;
  float _capHeight = 0;
};

}  // namespace tessaro
