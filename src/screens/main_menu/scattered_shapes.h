#pragma once

#include "engine/scene/object.h"

namespace tessaro {

/// Lays a few shapes in the theme's tiles to the left and right of an object's middle, as if left on the table.
void AddScatteredShapes(Object& parent);

}  // namespace tessaro
