/*
 * Formats reviewed levels as Markdown tables. Every row comes from FormatRow, which averages a run
 * of levels through MeanDifficulty::Of. A tier, the daily set and a single level are thus handled
 * alike, as spans of different lengths.
 */
#include "levels/review/difficulty_table.h"

#include <fmt/format.h>

namespace tessaro {
namespace {

constexpr std::string_view kHeading =
    "| levels      | cells | shapes | folds |   luck | one solution | bent shapes | dominoes |\n"
    "|-------------|------:|-------:|------:|-------:|-------------:|------------:|---------:|\n";

std::string FormatRow(std::string_view name, std::span<const ReviewedLevel> levels) {
  const MeanDifficulty mean = MeanDifficulty::Of(levels);
  // The widths match the columns of kHeading, so a change to one needs the same change in the
  // other. Shares are turned into percentages here.
  return fmt::format("| {:<11} | {:5.1f} | {:6.1f} | {:5.1f} | {:6.4f} | {:11.0f}% | {:10.0f}% | {:7.0f}% |\n", name,
                     mean.Cells, mean.Shapes, mean.Folds, mean.Luck, 100 * mean.UniqueShare, 100 * mean.BentShare,
                     100 * mean.DominoShare);
}

}  // namespace

MeanDifficulty MeanDifficulty::Of(std::span<const ReviewedLevel> levels) {
  const auto mean = [levels](auto valueOf) {
    // Divides by the number of levels, so the run must hold at least one. A condition counts as 0
    // or 1, so if 3 of 4 levels have one solution, the mean is 0.75.
    double sum = 0;
    for (const ReviewedLevel& level : levels) sum += static_cast<double>(valueOf(level));
    return sum / static_cast<double>(levels.size());
  };
  // Dividing mean by mean weighs each shape equally, not each level. With 2 bent of 4 shapes and 0
  // of 6, the share is 1 / 5 = 0.2, where averaging the levels' own shares would give 0.25.
  const double shapes = mean([](const auto& level) { return level.Difficulty.Shapes; });
  return {
      .Cells = mean([](const auto& level) { return level.Data.LevelTiles.size(); }),
      .Shapes = shapes,
      .Folds = mean([](const auto& level) { return level.Difficulty.Folds; }),
      .Luck = mean([](const auto& level) { return level.Difficulty.Luck; }),
      .UniqueShare = mean([](const auto& level) { return level.Difficulty.Solutions == 1; }),
      .BentShare = mean([](const auto& level) { return level.Difficulty.BentShapes; }) / shapes,
      .DominoShare = mean([](const auto& level) { return level.Difficulty.Dominoes; }) / shapes,
  };
}

std::string FormatTierTable(const LevelSet& set, std::span<const int> tierStarts) {
  std::string table(kHeading);
  for (const auto tier : set.Tiers(tierStarts)) {
    table += FormatRow(fmt::format("{} to {}", tier.front().Index, tier.back().Index), tier);
  }
  return table + FormatRow("daily", set.Daily);
}

std::string FormatLevelTable(const LevelSet& set) {
  std::string table(kHeading);
  // A span of one level, so the means are simply its own values.
  for (const ReviewedLevel& level : set.Regular) table += FormatRow(std::to_string(level.Index), {&level, 1});
  for (const ReviewedLevel& level : set.Daily) table += FormatRow(fmt::format("daily {}", level.Index), {&level, 1});
  return table;
}

}  // namespace tessaro
