#pragma once

#include "puzzle/rules/bounds.h"

namespace tessaro {

class Camera;

/// Where the camera must stand to show a board whole, clear of the bars and of `unsafePixels` at the screen's ends.
Vec3 FitCameraToBoard(const Camera& camera, const CellBounds& board, int unsafePixels);

}  // namespace tessaro
