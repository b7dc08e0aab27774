/*
 * Keeps the surface at least one pixel each way and requests a new layout.
 */
#include "engine/scene/screen.h"

#include "engine/scene/stage.h"

namespace tessaro {

void Screen::Resize(Vec2Int size) {
  _size = glm::max(size, 1);
  Stage::Instance().InvalidateLayout();
}

}  // namespace tessaro
