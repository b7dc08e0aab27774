/*
 * Finds what lies under a pixel. Canvases are asked from the topmost down and the first hit wins;
 * only if all miss is a ray sent from the main camera through the active objects with a running
 * hit box.
 */
#include "engine/input/hit_test.h"

#include "engine/canvas/canvas.h"
#include "engine/input/hit_box.h"
#include "engine/scene/stage.h"

namespace tessaro {

namespace {

Object* HitTestWorld(Vec2 pixel) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return nullptr;
  const Ray ray = camera->ScreenToRay(pixel);
  Object* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  Stage::Instance().Root().ForEachActive([&](Object& object) {
    const auto* box = object.GetRunning<HitBox>();
    const std::optional<float> distance = box != nullptr ? box->Intersect(ray) : std::nullopt;
    // Of two boxes at the same distance, the one visited first stays the nearest.
    if (!distance || *distance >= nearestDistance) return;
    nearest = &object;
    nearestDistance = *distance;
  });
  return nearest;
}

}  // namespace

Object* HitTest(Vec2 pixel) {
  const std::span<Canvas* const> canvases = Canvases::Instance().BottomToTop();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (Object* hit = (*canvas)->HitTest(pixel)) return hit;
  }
  return HitTestWorld(pixel);
}

}  // namespace tessaro
