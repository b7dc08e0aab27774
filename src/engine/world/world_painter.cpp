/*
 * Gathers the stage's running world graphics, sorts them and paints them with one camera. Paint
 * sets the screen matrix and the view direction first, because Add reads both while Collect walks
 * the tree. Each graphic yields an item and a small rank that points to it, so sorting leaves the
 * items in place.
 */
#include "engine/world/world_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/graphics/painter.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"

namespace tessaro {
namespace {

// Depths that differ only by rounding errors must count as one.
constexpr float kDepthStepsPerUnit = 512;

}  // namespace

void WorldPainter::Paint(Painter& painter, const Camera& camera) {
  const Vec2 half = Vec2(Screen::Instance().Size()) / 2.0F;
  // Drops the clip depth and keeps w as the third coordinate. After division by it, x from -1 to 1
  // becomes 0 to the screen's width.
  const glm::mat4x3 clipToScreen{Vec3(half.x, 0, 0), Vec3(0, half.y, 0), Vec3(0), Vec3(half, 1)};
  _worldToScreen = clipToScreen * camera.ViewProjection();
  _forward = camera.GetObject().Rotation() * Vec3(0, 0, 1);
  painter.SetView(_worldToScreen);

  _items.clear();
  _ranks.clear();
  Collect(Stage::Instance().Root(), Mat4(1));
  // The index comes last in a rank and grows in tree order, so it settles ties of layer and depth.
  std::ranges::sort(_ranks);
  for (const auto& [layer, nearness, index] : _ranks) {
    painter.BeginItem(_items[index].Graphic);
    _items[index].Graphic->Paint(painter, _items[index].Placement);
  }
}

void WorldPainter::Collect(const Object& object, const Mat4& parentToWorld) {
  // Returning here leaves out the children too.
  if (!object.IsActive() || object.Get<Canvas>() != nullptr) return;
  const Mat4 toWorld = parentToWorld * object.LocalMatrix();
  for (const std::unique_ptr<Behaviour>& behaviour : object.Behaviours()) {
    if (!behaviour->IsRunning()) continue;
    if (const auto* graphic = dynamic_cast<const WorldGraphic*>(behaviour.get())) Add(*graphic, toWorld);
  }
  for (const std::unique_ptr<Object>& child : object.Children()) Collect(*child, toWorld);
}

void WorldPainter::Add(const WorldGraphic& graphic, const Mat4& toWorld) {
  const glm::mat3 toScreen{_worldToScreen * toWorld[0], _worldToScreen * toWorld[1], _worldToScreen * toWorld[3]};
  if (toScreen[2].z <= 0) return;  // Behind the camera.

  const Vec3 normal = glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1]));
  // Taking the angle from both products needs no normalised vectors, and the absolute value makes
  // both sides equal. A turn of 45 degrees gives a tilt of 0.5.
  const float angle = std::atan2(glm::length(glm::cross(normal, _forward)), std::abs(glm::dot(normal, _forward)));
  const float depth = glm::dot(Vec3(toWorld[3]), _forward);
  // Negated so that far things sort first: depth 10 ranks as -5120, before depth 5 as -2560. The
  // size is read before the item is pushed, so it is that item's index.
  _ranks.emplace_back(graphic.Layer(), -std::lround(depth * kDepthStepsPerUnit), _items.size());
  _items.push_back({&graphic, {toScreen, angle / glm::half_pi<float>(), _worldToScreen}});
}

}  // namespace tessaro
