#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levels/design/designer.h"

namespace tessaro {

/// The seed of the committed images.
inline constexpr std::uint64_t kShippedSeed = 1;

/// One line of a plan: the name of a picture, then its wanted luck and most shapes unless it was made by hand.
struct PlannedLevel {
  std::string Name;
  Picture Art;
  LevelWish Wish;

  /// Throws `std::runtime_error` when the picture is unknown or the numbers are missing or senseless.
  static PlannedLevel Parse(const std::string& line, const std::map<std::string, Picture>& pictures);
};

/// The levels of a plan file, in playing order.
std::vector<PlannedLevel> ReadPlan(const std::filesystem::path& file, const std::map<std::string, Picture>& pictures);

/// Designs each level. A level depends on its own line and the seed alone, so editing a plan disturbs no other.
std::vector<std::optional<LevelData>> DesignLevels(const std::vector<PlannedLevel>& plan, std::uint64_t seed,
                                                   int threadCount);

}  // namespace tessaro
