#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>

#include "app/config/level_config.h"
#include "engine/graphics/bitmap.h"
#include "puzzle/levels/level_data.h"

namespace tessaro {

/// Why a level image cannot be played, in one line that names the file.
class LevelImageError : public std::runtime_error {
 public:
  LevelImageError(const std::filesystem::path& file, std::string_view reason);
};

/// Every cell becomes an object on the board, so a photograph among the levels would stall the game.
inline constexpr int kMaxLevelImageSide = 128;

/// Reads one cell from each pixel. Colours may be slightly off, and alpha does not count.
LevelData ReadLevelPixels(const Bitmap& image, Color emptyColor, std::span<const LevelColors> palette);

/// Throws `LevelImageError` when the file is unreadable or too large, or has no cell or no shape.
LevelData ReadLevelImage(const std::filesystem::path& file, Color emptyColor, std::span<const LevelColors> palette);

}  // namespace tessaro
