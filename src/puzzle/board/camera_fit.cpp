#include "puzzle/board/camera_fit.h"

#include "engine/scene/camera.h"

namespace tessaro {

namespace {

// The board is fitted to a narrower angle than the camera's, which leaves the margins.
constexpr float kMarginDegrees = 10;
// A half would fill that angle. The bars need more room above and below, while the sides can spare some.
constexpr Vec2 kHalfExtentPerCell{0.4F, 0.6F};
constexpr float kRise = 0.1F;

}  // namespace

Vec3 FitCameraToBoard(const Camera& camera, const CellBounds& board, int unsafePixels) {
  const float halfAngle = glm::radians(camera.FieldOfView() - kMarginDegrees) / 2;
  const Vec2 halfExtent = Vec2(board.Size() + 1) * kHalfExtentPerCell;
  const int height = camera.PixelHeight();
  const float safeShare = static_cast<float>(std::max(height - unsafePixels, 1)) / static_cast<float>(height);

  const float forHeight = halfExtent.y / std::tan(halfAngle) / safeShare;
  const float forWidth = halfExtent.x / std::tan(halfAngle * camera.Aspect());
  return {board.Center() + Vec2(0, kRise), -std::max(forHeight, forWidth)};
}

}  // namespace tessaro
