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

constexpr float kNearestDepth = 1e-4F;

Pixel Premultiplied(Color color) {
  const float alpha = std::clamp(color.A, 0.0F, 1.0F);
  return Pixel::From({color.R * alpha, color.G * alpha, color.B * alpha, alpha});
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
  _isItemOpen = false;
}

void Painter::End() {
  _frame.AtlasRevision = _atlas.Revision();
  for (DrawItem& item : _frame.Items) FindBounds(item);
}

void Painter::BeginItem(const void* source) {
  _source = source;
  _isItemOpen = false;
}

bool Painter::MayShow(const PlaneToScreen& plane, const Rect& rect) const {
  const Rect view = _clip.value_or(Rect{Vec2(0), _frame.Size});
  const std::array<Vec3, 4> corners = Corners(plane, rect);
  for (int axis = 0; axis < 2; ++axis) {
    if (std::ranges::all_of(corners, [&](Vec3 corner) { return corner[axis] <= view.Min[axis] * corner.z; }) ||
        std::ranges::all_of(corners, [&](Vec3 corner) { return corner[axis] >= view.Max[axis] * corner.z; })) {
      return false;
    }
  }
  return true;
}

void Painter::DrawRect(const PlaneToScreen& plane, const Rect& rect, const Rect& texels, Color tint) {
  if (texels == Rect{} || rect.Min.x >= rect.Max.x || rect.Min.y >= rect.Max.y) return;
  const std::array<Vec3, 4> corners = Corners(plane, rect);
  const Pixel color = Premultiplied(tint);
  const Vertex bottomLeft{corners[0], texels.Min, color};
  const Vertex bottomRight{corners[1], {texels.Max.x, texels.Min.y}, color};
  const Vertex topRight{corners[2], texels.Max, color};
  const Vertex topLeft{corners[3], {texels.Min.x, texels.Max.y}, color};
  Append({bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft}, nullptr);
}

void Painter::DrawBitmap(const PlaneToScreen& plane, std::span<const Vec2> outline, const Rect& rect,
                         const Bitmap& bitmap, Color tint) {
  const Pixel color = Premultiplied(tint);
  const auto vertex = [&](Vec2 point) {
    return Vertex{plane * Vec3(point, 1), (point - rect.Min) / rect.Size() * Vec2(bitmap.Size()), color};
  };
  for (std::size_t i = 2; i < outline.size(); ++i) {
    Append({vertex(outline[0]), vertex(outline[i - 1]), vertex(outline[i])}, &bitmap);
  }
}

void Painter::Append(std::initializer_list<Vertex> vertices, const Bitmap* picture) {
  std::vector<DrawItem>& items = _frame.Items;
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
  const PixelRect touched{Vec2Int(glm::clamp(glm::floor(low), -limit, limit)),
                          Vec2Int(glm::clamp(glm::ceil(high), -limit, limit))};
  item.Bounds = Intersection(within, touched);
}

}  // namespace tessaro
