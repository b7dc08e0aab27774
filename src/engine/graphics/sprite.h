#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"

namespace tessaro {

class Resources;

/// A piece of vector art, rasterised at whatever size it is shown. White art takes the colour that it is drawn with.
class Sprite {
 public:
  /// "coin" is images/coin.svg, and "icon:settings" that glyph of the icon typeface.
  static std::unique_ptr<Sprite> Load(const Resources& resources, std::string_view name);

  /// Null unless the root element has a width and a height.
  static std::unique_ptr<Sprite> FromSvg(std::string svg);

  /// The natural size in canvas units.
  Vec2 Size() const { return _size; }

  /// The width of the rim that slicing does not stretch, from the root element's `data-border`; 0 without one.
  float Border() const { return _border; }

  /// The most pixels a side that the art is worth, from `data-max-pixels`; 0 for no limit. A soft gradient is slow to
  /// rasterise, and looks the same when it is enlarged.
  int MaxPixels() const { return _maxPixels; }

  /// The art stretched to exactly this many pixels.
  Bitmap Rasterize(Vec2Int size) const;

 private:
  Sprite() = default;

  // The document, cut where attributes can be added to its root element.
  std::string _head;
  std::string _tail;
  Vec2 _size{0};
  float _border = 0;
  int _maxPixels = 0;
};

}  // namespace tessaro
