#pragma once

#include <span>

#include "app/config/level_config.h"
#include "engine/graphics/bitmap.h"
#include "puzzle/levels/level_data.h"

namespace tessaro {

/// The image from which the game reads this level. Throws `std::runtime_error` when the palette lacks a shape's colour.
Bitmap PaintLevel(const LevelData& level, const ILevelConfig& config, std::span<const LevelColors> palette);

}  // namespace tessaro
