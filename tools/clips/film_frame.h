#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tessaro {

/// A square picture to paint smooth flat shapes on. Places run from 0 to 1, from the bottom left.
class FilmFrame {
 public:
  static constexpr int kSide = 320;

  /// Starts as a sky that blends from one colour at the bottom to another at the top.
  FilmFrame(Color bottom, Color top);

  void Disc(Vec2 center, float radius, Color color);
  void Ring(Vec2 center, float radius, float width, Color color);

  /// A disc that fades out from its centre.
  void Glow(Vec2 center, float radius, Color color);

  void RoundedBox(Vec2 center, Vec2 size, float cornerRadius, float degrees, Color color);

  /// Rows count from the top, as in the film.
  Color Pixel(int column, int row) const { return _pixels[row * kSide + column]; }

 private:
  /// Blends `color` into every pixel by what `coverage` says of its place.
  template <class Coverage>
  void Paint(Color color, Coverage coverage);

  std::vector<Color> _pixels;
};

}  // namespace tessaro
