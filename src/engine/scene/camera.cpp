/*
 * Converts between world space and screen pixels from the camera object's pose and the size of the
 * screen. Nothing is cached, so a moved camera or a resized screen counts from the next call.
 * WorldToScreen and ScreenToRay are opposite ways through the same view and must agree on its
 * shape.
 */
#include "engine/scene/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/screen.h"
#include "engine/scene/stage.h"

namespace tessaro {

namespace {

constexpr float kNearPlane = 1;
constexpr float kFarPlane = 2000;

// Looks at an object before its children and takes siblings in order. Inactive branches are
// skipped whole, and a camera that is not running does not end the search.
Camera* FindCamera(const Object& object) {
  Camera* camera = object.GetRunning<Camera>();
  for (const std::unique_ptr<Object>& child : object.Children()) {
    if (camera != nullptr) break;
    if (child->IsActive()) camera = FindCamera(*child);
  }
  return camera;
}

Vec2 ScreenSize() { return Screen::Instance().Size(); }

}  // namespace

Camera* Camera::Main() { return FindCamera(Stage::Instance().Root()); }

int Camera::PixelHeight() const { return Screen::Instance().Size().y; }

float Camera::Aspect() const { return ScreenSize().x / ScreenSize().y; }

Mat4 Camera::ViewProjection() const {
  // The size is half the height, so at 5 and an aspect of 2 the view is 20 wide and 10 high.
  const Vec2 half = Vec2(Aspect(), 1) * _orthographicSize;
  const Mat4 projection = _isOrthographic
                              ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, kNearPlane, kFarPlane)
                              : glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), kNearPlane, kFarPlane);
  return projection * glm::inverse(GetObject().WorldMatrix());
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
  const Vec4 clip = ViewProjection() * Vec4(point, 1);
  // Dividing by w gives -1 to 1 across the screen; 0.5 on a width of 1000 becomes pixel 750. With
  // perspective, the point must lie in front of the camera, where w is positive.
  return (Vec2(clip) / clip.w + 1.0F) * 0.5F * ScreenSize();
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
  const Vec2 offCenter = (pixel / ScreenSize() * 2.0F - 1.0F) * Vec2(Aspect(), 1);
  const Vec3 position = GetObject().Position();
  const Quat rotation = GetObject().Rotation();
  // Orthographic rays are parallel: the pixel shifts the origin and leaves the direction alone.
  if (_isOrthographic) return {position + rotation * Vec3(offCenter * _orthographicSize, 0), rotation * Vec3(0, 0, 1)};
  // The direction is not normalized. Its part along the view is 1, so origin plus direction times
  // d lies at depth d.
  return {position, rotation * Vec3(offCenter * std::tan(glm::radians(_fieldOfView) / 2), 1)};
}

}  // namespace tessaro
