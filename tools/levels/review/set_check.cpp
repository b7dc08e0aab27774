/*
 * Gathers the faults of single levels and those that show only across the set. Regular and daily
 * levels go through one map from a picture's fingerprint to its earlier uses, so a daily level
 * also counts against a regular one. Levels with a fault of their own are reported and do not
 * count as uses.
 */
#include "levels/review/set_check.h"

#include <map>

#include <fmt/format.h>

#include "levels/solver/puzzle.h"
#include "puzzle/rules/bounds.h"

namespace tessaro {
namespace {

constexpr std::size_t kMaxUsesOfPicture = 2;

/// The same for a picture however it is moved, turned or mirrored.
CellMask Fingerprint(const CellSet& picture) {
  // The largest mask of the eight orientations stands for them all. A domino gives 3 when flat
  // (bits 0 and 1) and 1025 when upright (bits 0 and 10), so both yield 1025.
  CellMask fingerprint = 0;
  for (const bool swapAxes : {false, true}) {
    for (const Vec2Int flip : {Vec2Int(1, 1), Vec2Int(-1, 1), Vec2Int(1, -1), Vec2Int(-1, -1)}) {
      CellSet turned;
      for (const Cell cell : picture) turned.insert(flip * (swapAxes ? Cell(cell.y, cell.x) : cell));
      turned = Moved(turned, -GetBounds(turned).Min);
      // A picture 12 cells high no longer fits once its axes are swapped, so such orientations are
      // passed over.
      if (FitsMask(turned)) fingerprint = std::max(fingerprint, ToMask(turned));
    }
  }
  return fingerprint;
}

}  // namespace

std::vector<std::string> FindSetFaults(const LevelSet& set) {
  std::vector<std::string> faults;
  std::map<CellMask, std::vector<const ReviewedLevel*>> usesByPicture;
  for (const auto* levels : {&set.Regular, &set.Daily}) {
    for (const ReviewedLevel& level : *levels) {
      if (!level.Fault.empty()) {
        faults.push_back(level.Fault);
        continue;
      }
      auto& uses = usesByPicture[Fingerprint(level.Data.LevelTiles)];
      if (uses.size() >= kMaxUsesOfPicture) {
        faults.push_back(fmt::format("{}: the picture already serves in {} and {}", level.File.string(),
                                     uses[0]->File.string(), uses[1]->File.string()));
      } else if (!uses.empty() && level.Index > 0 && uses.back() == &(*levels)[level.Index - 1]) {
        faults.push_back(fmt::format("{}: the picture is that of the level before", level.File.string()));
      }
      uses.push_back(&level);
    }
  }
  return faults;
}

}  // namespace tessaro
