#pragma once

#include <span>

#include "app/config/level_config.h"
#include "engine/core/run_instance.h"
#include "puzzle/levels/level_data.h"

namespace tessaro {

/// Tells how many regular and daily levels there are, and reads them.
class LevelService : public RunInstance<LevelService> {
 public:
  /// The first regular level in which the last colour of the palette counts as a shape.
  static constexpr int kFirstFullPaletteLevel = 150;

  explicit LevelService(ILevelConfig config) : _config(std::move(config)) {}

  static int LevelCount();
  static int DailyLevelCount();

  /// An index beyond the last level wraps around. Throws `LevelImageError` when the image cannot be played.
  static LevelData GetLevelDataForLevel(int level, bool isDailyLevel);

  /// The shape colours that a level may use.
  static std::span<const LevelColors> PaletteForLevel(int level, bool isDailyLevel);

 private:
  ILevelConfig _config;
};

}  // namespace tessaro
