#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "levels/design/plan.h"

namespace tessaro {

/// The command line of the level tool.
struct LevelToolOptions {
  std::filesystem::path Assets = "assets";
  /// The folder with pictures/, regular.txt and daily.txt.
  std::filesystem::path Sources = "tools/levels";
  std::uint64_t Seed = kShippedSeed;
  int Threads = 3;
  std::vector<std::string> PlanLines;
  std::filesystem::path Sheet;
  bool EachLevel = false;
  bool Daily = false;
};

// Each command prints to standard output, and throws `std::runtime_error` when it fails.

void BuildLevels(const LevelToolOptions& options);
void TryLevels(const LevelToolOptions& options);
void CheckLevels(const LevelToolOptions& options);
void PrintDifficulty(const LevelToolOptions& options);
void SaveContactSheet(const LevelToolOptions& options);

}  // namespace tessaro
