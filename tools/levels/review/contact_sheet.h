#pragma once

#include <span>

#include "engine/graphics/bitmap.h"
#include "puzzle/levels/level_data.h"

namespace tessaro {

/// All the levels in one picture, ten in a row, each under its index. Starts are strong in colour and hints pale.
Bitmap DrawContactSheet(std::span<const LevelData> levels);

}  // namespace tessaro
