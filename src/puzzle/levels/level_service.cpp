/*
 * Picks the image and the palette for a level index from the level configuration and leaves the
 * reading to `ReadLevelImage`.
 */
#include "puzzle/levels/level_service.h"

#include <fmt/format.h>

#include "puzzle/levels/level_image.h"

namespace tessaro {

int LevelService::LevelCount() { return static_cast<int>(Instance()._config.LevelTextures.size()); }

int LevelService::DailyLevelCount() { return static_cast<int>(Instance()._config.DailyLevelTextures.size()); }

LevelData LevelService::GetLevelDataForLevel(int level, bool isDailyLevel) {
  const ILevelConfig& config = Instance()._config;
  const auto& images = isDailyLevel ? config.DailyLevelTextures : config.LevelTextures;
  // This must precede the modulo, which has no result for an empty list. With 10 images, level 12
  // reads image 2.
  if (level < 0 || images.empty()) throw std::out_of_range(fmt::format("There is no level {}", level));
  // The palette follows the index before wrapping: with 100 images, levels 50 and 150 share an
  // image, but only 150 gets the last colour.
  return ReadLevelImage(images[level % images.size()], config.EmptyColor, PaletteForLevel(level, isDailyLevel));
}

std::span<const LevelColors> LevelService::PaletteForLevel(int level, bool isDailyLevel) {
  const std::span<const LevelColors> colors = Instance()._config.ShapeColors;
  if (isDailyLevel || level >= kFirstFullPaletteLevel || colors.empty()) return colors;
  // Dropping the last colour leaves the indices of the others unchanged.
  return colors.first(colors.size() - 1);
}

}  // namespace tessaro
