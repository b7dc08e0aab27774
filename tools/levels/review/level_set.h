#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/config/level_config.h"
#include "levels/solver/rating.h"

namespace tessaro {

/// One level image, read as the game reads it, checked and rated.
struct ReviewedLevel {
  std::filesystem::path File;
  int Index = 0;
  LevelData Data;
  /// One line that names the file. Empty for a sound level, and only a sound level is rated.
  std::string Fault;
  Rating Difficulty;
};

/// All the levels of a configuration.
struct LevelSet {
  std::vector<ReviewedLevel> Regular;
  std::vector<ReviewedLevel> Daily;

  /// Runs a `LevelService` of its own for the while.
  static LevelSet Review(const ILevelConfig& config);

  /// The regular levels, cut before each of the given indices.
  std::vector<std::span<const ReviewedLevel>> Tiers(std::span<const int> firstLevels) const;
};

}  // namespace tessaro
