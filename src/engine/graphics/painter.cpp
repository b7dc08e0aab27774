#include "engine/graphics/painter.h"

#include <algorithm>
#include <array>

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

Pixel Premultiplied(Color color) {
  const float alpha = std::clamp(color.A, 0.0F, 1.0F);
  return Pixel::From({color.R * alpha, color.G * alpha, color.B * alpha, alpha});
}

}  // namespace

void Painter::Begin(Vec2Int size, Color background) {
  _frame.Size = size;
  _frame.Background = background;
  _frame.Vertices.clear();
  _frame.Batches.clear();
  _clip.reset();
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
  std::vector<DrawBatch>& batches = _frame.Batches;
  if (batches.empty() || batches.back().Clip != _clip || batches.back().Picture != picture) {
    batches.push_back({.First = static_cast<int>(_frame.Vertices.size()), .Clip = _clip, .Picture = picture});
  }
  batches.back().Count += static_cast<int>(vertices.size());
  _frame.Vertices.insert(_frame.Vertices.end(), vertices);
}

}  // namespace tessaro
