/*
 * Reads a plan into levels to design and designs them on several threads. Parse copies the picture
 * into each planned level, so the plan no longer needs the map. Every level is designed with the
 * same seed, and results keep the order of the plan whichever thread finishes first.
 */
#include "levels/design/plan.h"

#include <atomic>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "levels/design/text_file.h"

namespace tessaro {

PlannedLevel PlannedLevel::Parse(const std::string& line, const std::map<std::string, Picture>& pictures) {
  PlannedLevel level;
  std::istringstream words(line);
  words >> level.Name >> level.Wish.Luck >> level.Wish.MaxShapes;

  const auto picture = pictures.find(level.Name);
  if (picture == pictures.end()) throw std::runtime_error(line + ": there is no such picture");
  level.Art = picture->second;

  // A missing or unreadable number leaves 0 in the wish, which fails here. A picture made by hand
  // needs no numbers, so it passes anyway.
  const bool isSound = level.Wish.Luck > 0 && level.Wish.Luck <= 1 && level.Wish.MaxShapes > 0;
  if (!level.Art.IsMadeByHand() && !isSound) {
    throw std::runtime_error(line + ": needs a luck above 0 and up to 1, and a number of shapes");
  }
  return level;
}

std::vector<PlannedLevel> ReadPlan(const std::filesystem::path& file, const std::map<std::string, Picture>& pictures) {
  std::vector<PlannedLevel> plan;
  for (const std::string& line : ReadContentLines(file)) plan.push_back(PlannedLevel::Parse(line, pictures));
  return plan;
}

std::vector<std::optional<LevelData>> DesignLevels(const std::vector<PlannedLevel>& plan, std::uint64_t seed,
                                                   int threadCount) {
  std::vector<std::optional<LevelData>> levels(plan.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic counter hands out each index once, so no two threads write the same element and
    // no lock is needed.
    for (std::size_t index = next++; index < plan.size(); index = next++) {
      levels[index] = DesignLevel(plan[index].Art, plan[index].Wish, seed);
    }
  };
  std::vector<std::thread> threads;
  for (int i = 0; i < threadCount; ++i) threads.emplace_back(work);
  // The workers use local variables by reference, so they must end before this function returns.
  for (std::thread& thread : threads) thread.join();
  return levels;
}

}  // namespace tessaro
