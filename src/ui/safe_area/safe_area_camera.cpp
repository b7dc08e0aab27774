/*
 * Recomputes the camera's size and position from their starting values whenever the safe area
 * changes, so that repeated changes do not add up.
 */
#include "ui/safe_area/safe_area_camera.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"

namespace tessaro {

void SafeAreaCamera::OnAnySafeArea(AppEntity, int top, int bottom, int left, int right) {
  const Vec2 safeSize = CalculateSafeAreaRect(top, bottom, left, right).Size();
  // The tighter side decides: a safe area of 1080 x 2000 at 9:16 gives min(2000, 1920) = 1920.
  const float frameHeight = std::min(safeSize.y, safeSize.x / _targetAspectRatio);
  const auto screenHeight = static_cast<float>(Screen::Instance().Size().y);
  const float size = _orthoSize * screenHeight / frameHeight;

  GetObject().Get<Camera>()->SetOrthographicSize(size);
  // The orthographic size is half the view's height, so this factor moves the camera by half the
  // difference of the bands, which centres the frame between them.
  GetObject().SetPosition(_position + Vec3(0, size / screenHeight * static_cast<float>(top - bottom), 0));
}

void SafeAreaCamera::OnStart() {
  // Both values must be stored before the base call, which may report the safe area at once.
  _orthoSize = GetObject().Get<Camera>()->OrthographicSize();
  _position = GetObject().Position();
  AbstractSafeArea::OnStart();
}

}  // namespace tessaro
