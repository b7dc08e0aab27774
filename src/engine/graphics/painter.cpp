/*
 * Turns rectangles and convex outlines on a plane into tinted triangles and groups these into draw
 * items. The drawing methods all end in Append, which lengthens the open item or starts another
 * when the clip or picture changes. Begin empties the lists, the drawing calls fill them, and End
 * works out which pixels each item can touch. Positions stay homogeneous, with depth in z, and
 * only FindBounds divides by it.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tessaro {
namespace {

/// Anticlockwise from the bottom left.
std::array<Vec3, 4> Corners(const PlaneToScreen& plane, const Rect& rect) {
  // Summed alike for every corner, so that rectangles with a common edge leave no crack.
  const Vec3 left = plane[0] * rect.Min.x;
  const Vec3 right = plane[0] * rect.Max.x;
  const Vec3 bottom = plane[1] * rect.Min.y + plane[2];
  const Vec3 top = plane[1] * rect.Max.y + plane[2];
  return {left + bottom, right + bottom, right + top, left + top};
}

// Dividing by a smaller z than this would throw a point far off or mirror it, so FindBounds does
// not try.
constexpr float kNearestDepth = 1e-4F;

// Below this many texels, a solid part saves less than its eight neighbours cost to paint and to compare.
constexpr float kLeastSolidTexels = 64 * 64;

// Alpha is clamped before it scales the colour, so (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0,
// 0.5). The renderer's blending expects this form.
Pixel Premultiplied(Color color) {
  const float alpha = std::clamp(color.A, 0.0F, 1.0F);
  return Pixel::From({color.R * alpha, color.G * alpha, color.B * alpha, alpha});
}

/// A texel as the GPU tints it.
Pixel Filtered(Pixel texel, Pixel tint) {
  // Adding 127 rounds to the nearest value: 100 * 101 gives 10227 / 255 = 40, where plain division
  // would give 39.
  const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
  return {times(texel.R, tint.R), times(texel.G, tint.G), times(texel.B, tint.B), times(texel.A, tint.A)};
}

}  // namespace

void Painter::Begin(Vec2Int size, Color background) {
  _frame.Size = size;
  _frame.Background = background;
  _frame.View = glm::mat4x3(1);
  _frame.Vertices.clear();
  _frame.Items.clear();
  _clip.reset();
  _source = nullptr;
  // Append looks at the last item only while one is open, so this also keeps it from reading the
  // back of the emptied list.
  _isItemOpen = false;
}

void Painter::End() {
  _frame.AtlasRevision = _atlas.Revision();
  // Bounds have to wait until now, because an item's vertex count can grow with each Append.
  for (DrawItem& item : _frame.Items) FindBounds(item);
}

void Painter::BeginItem(const void* source) {
  _source = source;
  // Closing the item makes the next Append start a new one, even if clip and picture are the same.
  // A source that draws nothing leaves no item.
  _isItemOpen = false;
}

bool Painter::MayShow(const PlaneToScreen& plane, const Rect& rect) const {
  const Rect view = _clip.value_or(Rect{Vec2(0), _frame.Size});
  const std::array<Vec3, 4> corners = Corners(plane, rect);
  for (int axis = 0; axis < 2; ++axis) {
    // Comparing with the edge times z avoids a division, which would go wrong for z near or below
    // 0. With a right edge of 800 and z = 2, a corner at x = 1700 is outside, since 1700 >= 1600.
    // All four corners must be beyond the same edge, so true means only that the rectangle may
    // show.
    if (std::ranges::all_of(corners, [&](Vec3 corner) { return corner[axis] <= view.Min[axis] * corner.z; }) ||
        std::ranges::all_of(corners, [&](Vec3 corner) { return corner[axis] >= view.Max[axis] * corner.z; })) {
      return false;
    }
  }
  return true;
}

void Painter::DrawRect(const PlaneToScreen& plane, const Rect& rect, const Rect& texels, Color tint) {
  if (texels == Rect{}) return;
  AppendQuad(plane, rect, {texels.Min, {texels.Max.x, texels.Min.y}, texels.Max, {texels.Min.x, texels.Max.y}},
             Premultiplied(tint));
}

void Painter::DrawPart(const PlaneToScreen& plane, const Rect& rect, const AtlasPicture& picture, const Rect& texels,
                       Color tint) {
  // The solid area is cut to the texels asked for. If the two do not overlap, the size below comes
  // out negative on some axis.
  const Vec2 solidMin = glm::max(picture.Solid.Min, texels.Min);
  const Vec2 solidMax = glm::min(picture.Solid.Max, texels.Max);
  const Vec2 solidSize = solidMax - solidMin;
  const Pixel solidColor = Filtered(picture.SolidTexel, Premultiplied(tint));
  // A wholly solid part becomes one plain quad however small it is, so this comes before the size
  // threshold.
  if (solidMin == texels.Min && solidMax == texels.Max) {
    DrawPlain(plane, rect, solidColor);
    return;
  }
  // Each side is tested by itself, because two negative sides would multiply to a positive area:
  // -100 by -100 would pass as 10000 texels.
  if (solidSize.x <= 0 || solidSize.y <= 0 || solidSize.x * solidSize.y < kLeastSolidTexels) {
    DrawRect(plane, rect, texels, tint);
    return;
  }
  // Three by three parts, so that neighbours share whole edges and no pixel between them is missed or drawn twice. The
  // outer edges stay exactly where they were, for they meet the edges of other rectangles.
  const auto toRect = [&](Vec2 texel) {
    // Texel 50 of 0 to 200, over a rectangle from 10 to 110, lands at 10 + 50 / 200 * 100 = 35.
    // The line below then picks the exact outer edge wherever the texel lies on one, since this
    // sum may be off by a rounding error.
    const Vec2 place = rect.Min + (texel - texels.Min) / texels.Size() * rect.Size();
    return glm::mix(glm::mix(place, rect.Min, glm::equal(texel, texels.Min)), rect.Max, glm::equal(texel, texels.Max));
  };
  const std::array<Vec2, 4> places = {rect.Min, toRect(solidMin), toRect(solidMax), rect.Max};
  const std::array<Vec2, 4> texelPlaces = {texels.Min, solidMin, solidMax, texels.Max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Where the solid area touches an outer edge, the row or column there has no extent, and
      // AppendQuad drops it.
      const Rect part{{places[column].x, places[row].y}, {places[column + 1].x, places[row + 1].y}};
      if (row == 1 && column == 1) {
        DrawPlain(plane, part, solidColor);
      } else {
        const Rect partTexels{{texelPlaces[column].x, texelPlaces[row].y},
                              {texelPlaces[column + 1].x, texelPlaces[row + 1].y}};
        DrawRect(plane, part, partTexels, tint);
      }
    }
  }
}

void Painter::DrawPlain(const PlaneToScreen& plane, const Rect& rect, Pixel color) {
  // Nothing shows through premultiplied nothing.
  if (color.A == 0) return;
  // With the same texel at every corner, the shader's test for a plain triangle gives one answer
  // all over the quad.
  AppendQuad(plane, rect, {kPlainTexel, kPlainTexel, kPlainTexel, kPlainTexel}, color);
}

void Painter::AppendQuad(const PlaneToScreen& plane, const Rect& rect, const std::array<Vec2, 4>& texels, Pixel color) {
  if (rect.Min.x >= rect.Max.x || rect.Min.y >= rect.Max.y) return;
  const std::array<Vec3, 4> corners = Corners(plane, rect);
  const auto corner = [&](std::size_t index) { return Vertex{corners[index], texels[index], color}; };
  // The triangles share the diagonal from corner 0 to corner 2. A null picture stands for the
  // atlas.
  Append({corner(0), corner(1), corner(2), corner(0), corner(2), corner(3)}, nullptr);
}

void Painter::DrawBitmap(const PlaneToScreen& plane, std::span<const Vec2> outline, const Rect& rect,
                         const Bitmap& bitmap, Color tint) {
  const Pixel color = Premultiplied(tint);
  const auto vertex = [&](Vec2 point) {
    // Texels follow the place within rect: if it is 4 wide and the bitmap 256 pixels, a point 1
    // from the left gets texel 64.
    return Vertex{plane * Vec3(point, 1), (point - rect.Min) / rect.Size() * Vec2(bitmap.Size()), color};
  };
  // A fan around the first point, which fills the outline correctly only if it is convex. Five
  // points give three triangles, and fewer than three points give none.
  for (std::size_t i = 2; i < outline.size(); ++i) {
    Append({vertex(outline[0]), vertex(outline[i - 1]), vertex(outline[i])}, &bitmap);
  }
}

void Painter::Append(std::initializer_list<Vertex> vertices, const Bitmap* picture) {
  std::vector<DrawItem>& items = _frame.Items;
  // Only the last item ever grows, so the vertices of an item lie in one run from First, and
  // painting order is kept.
  if (!_isItemOpen || items.back().Clip != _clip || items.back().Picture != picture) {
    items.push_back(
        {.Source = _source, .First = static_cast<int>(_frame.Vertices.size()), .Clip = _clip, .Picture = picture});
    _isItemOpen = true;
  }
  items.back().Count += static_cast<int>(vertices.size());
  _frame.Vertices.insert(_frame.Vertices.end(), vertices);
}

void Painter::FindBounds(DrawItem& item) const {
  PixelRect within{Vec2Int(0), _frame.Size};
  if (item.Clip) within = Intersection(within, ToPixels(*item.Clip));

  // The limits start inside out, so the first vertex replaces both.
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Vertex& vertex : std::span(_frame.Vertices).subspan(item.First, item.Count)) {
    // A corner behind the eye can take a triangle's edge anywhere on the screen.
    if (vertex.Position.z < kNearestDepth) {
      item.Bounds = within;
      return;
    }
    const Vec2 pixel = Vec2(vertex.Position) / vertex.Position.z;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  // A triangle covers the pixels whose centres it holds, and a rounding error is far smaller than half a pixel.
  const Vec2 limit(std::numeric_limits<int>::max() / 2);
  // The clamp comes before the conversion, as a float beyond the range of int has no defined
  // result. Rounding goes outwards: 10.3 to 20.2 becomes 10 to 21.
  const PixelRect touched{Vec2Int(glm::clamp(glm::floor(low), -limit, limit)),
                          Vec2Int(glm::clamp(glm::ceil(high), -limit, limit))};
  item.Bounds = Intersection(within, touched);
}

}  // namespace tessaro
