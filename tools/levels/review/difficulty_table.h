#pragma once

#include <span>
#include <string>

#include "levels/review/level_set.h"

namespace tessaro {

/// The means over a run of levels.
struct MeanDifficulty {
  double Cells = 0;
  double Shapes = 0;
  double Folds = 0;
  double Luck = 0;
  /// The share of levels with exactly one solution.
  double UniqueShare = 0;
  /// The shares of shapes.
  double BentShare = 0;
  double DominoShare = 0;

  static MeanDifficulty Of(std::span<const ReviewedLevel> levels);
};

/// Markdown, with a row for each tier and one for the daily levels.
std::string FormatTierTable(const LevelSet& set, std::span<const int> tierStarts);

/// The same with a row for each level.
std::string FormatLevelTable(const LevelSet& set);

}  // namespace tessaro
