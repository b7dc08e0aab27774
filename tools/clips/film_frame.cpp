/*
 * Paints smooth-edged shapes by giving every pixel a coverage from 0 to 1 and blending the colour
 * in by that amount. Each shape supplies only a distance or fade formula to one shared pixel loop.
 * Shapes blend in as they are called, so later ones lie over earlier ones.
 */
#include "clips/film_frame.h"

#include <algorithm>

namespace tessaro {
namespace {

/// How much of a pixel a shape covers, given the distance from the pixel's centre out to the shape's edge.
float Inside(float distance) { return std::clamp(0.5F - distance * FilmFrame::kSide, 0.0F, 1.0F); }

}  // namespace

template <class Coverage>
void FilmFrame::Paint(Color color, Coverage coverage) {
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      // Takes the pixel's centre and flips the rows, since storage starts at the top: row 0 gets y
      // 0.998.
      const Vec2 place = (Vec2(column, kSide - 1 - row) + 0.5F) / static_cast<float>(kSide);
      Color& pixel = _pixels[row * kSide + column];
      pixel = Lerp(pixel, color.WithA(1), color.A * coverage(place));
    }
  }
}

FilmFrame::FilmFrame(Color bottom, Color top) : _pixels(kSide * kSide, bottom) {
  Paint(top, [](Vec2 place) { return place.y; });
}

void FilmFrame::Disc(Vec2 center, float radius, Color color) {
  Paint(color, [&](Vec2 place) { return Inside(glm::distance(place, center) - radius); });
}

void FilmFrame::Ring(Vec2 center, float radius, float width, Color color) {
  Paint(color, [&](Vec2 place) { return Inside(std::abs(glm::distance(place, center) - radius) - width / 2); });
}

void FilmFrame::Glow(Vec2 center, float radius, Color color) {
  Paint(color, [&](Vec2 place) { return 1 - glm::smoothstep(0.0F, radius, glm::distance(place, center)); });
}

void FilmFrame::RoundedBox(Vec2 center, Vec2 size, float cornerRadius, float degrees, Color color) {
  const Vec2 along(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  const Vec2 across(-along.y, along.x);
  Paint(color, [&](Vec2 place) {
    const Vec2 local(glm::dot(place - center, along), glm::dot(place - center, across));
    const Vec2 beyond = glm::abs(local) - size / 2.0F + cornerRadius;
    // Signed distance to the edge, negative inside. For a 0.2 by 0.1 box with corner radius 0.02,
    // the local point (0.12, 0) has beyond (0.04, -0.03), giving 0.04 + 0 - 0.02 = 0.02 outside.
    return Inside(glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - cornerRadius);
  });
}

}  // namespace tessaro
