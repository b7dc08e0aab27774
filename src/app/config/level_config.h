#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/color.h"

namespace tessaro {

class ConfigValue;
class Resources;

/// The two colours that stand for one shape in a level image.
struct LevelColors {
  /// The cells on which the shape starts.
  Color Start;

  /// The further cells that it covers in the solution.
  constexpr Color Solve() const { return Lerp(Start, kBlack, 0.5F); }
};

/// The level images, and what their colours mean.
struct ILevelConfig {
  Color EmptyColor;
  Color LevelColor;
  std::vector<LevelColors> ShapeColors;
  std::vector<std::filesystem::path> LevelTextures;
  std::vector<std::filesystem::path> DailyLevelTextures;
};

/// Reads config/levels.toml and lists the two folders of level images.
struct ScriptableLevelConfig : ILevelConfig {
  ScriptableLevelConfig(const ConfigValue& file, const Resources& resources);
};

}  // namespace tessaro
