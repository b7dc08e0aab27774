/*
 * Turns each image path of a configuration into a level with either a fault or a rating, and cuts
 * the regular ones into tiers. Loading, checking and rating run in that order, and the first
 * failure ends the work on that level but not on the rest.
 */
#include "levels/review/level_set.h"

#include "levels/review/level_check.h"
#include "puzzle/levels/level_image.h"
#include "puzzle/levels/level_service.h"

namespace tessaro {
namespace {

std::vector<ReviewedLevel> ReviewImages(const std::vector<std::filesystem::path>& files, bool isDaily) {
  std::vector<ReviewedLevel> levels;
  for (int index = 0; index < std::ssize(files); ++index) {
    ReviewedLevel level{.File = files[index], .Index = index};
    try {
      level.Data = LevelService::GetLevelDataForLevel(index, isDaily);
      // Thrown so that a failed check takes the same path as an unreadable image. It must come
      // before the rating, whose `std::out_of_range` for a large board is not caught here.
      if (const auto fault = FindLevelFault(level.Data)) throw LevelImageError(level.File, *fault);
      level.Difficulty = RateLevel(level.Data);
    } catch (const LevelImageError& error) {
      level.Fault = error.what();
    }
    levels.push_back(std::move(level));
  }
  return levels;
}

}  // namespace

LevelSet LevelSet::Review(const ILevelConfig& config) {
  const LevelService service(config);
  return {ReviewImages(config.LevelTextures, false), ReviewImages(config.DailyLevelTextures, true)};
}

std::vector<std::span<const ReviewedLevel>> LevelSet::Tiers(std::span<const int> firstLevels) const {
  std::vector<std::span<const ReviewedLevel>> tiers;
  // With first levels 0, 10 and 30 out of 50, the tiers are 0-9, 10-29 and 30-49. The indices must
  // ascend and stay within `Regular`, into which the spans point.
  for (std::size_t tier = 0; tier < firstLevels.size(); ++tier) {
    const auto end = tier + 1 < firstLevels.size() ? Regular.begin() + firstLevels[tier + 1] : Regular.end();
    tiers.emplace_back(Regular.begin() + firstLevels[tier], end);
  }
  return tiers;
}

}  // namespace tessaro
