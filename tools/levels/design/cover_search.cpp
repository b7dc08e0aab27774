#include "levels/design/cover_search.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

namespace tessaro {
namespace {

/// The cell with the fewest regions to choose from; nothing when `count` regions cannot cover what is needed.
std::optional<int> FindHardestCell(CellMask needed, int count, const CoverSearch::Regions& regions) {
  std::array<int, kMaxBoardCells> choices{};
  std::array<int, kMaxBoardCells> largest{};
  for (const Region* region : regions) {
    ForEachBit(region->Cells, [&](int bit) {
      ++choices[bit];
      largest[bit] = std::max(largest[bit], region->Size);
    });
  }

  // Each cell uses up at least its share of the largest region that holds it.
  constexpr double kRounding = 1e-6;
  double regionsNeeded = 0;
  int hardest = FirstBit(needed);
  ForEachBit(needed, [&](int bit) {
    regionsNeeded += 1.0 / std::max(largest[bit], 1);
    if (choices[bit] < choices[hardest]) hardest = bit;
  });
  if (choices[hardest] == 0 || regionsNeeded > count + kRounding) return std::nullopt;
  return hardest;
}

}  // namespace

CoverSearch::CoverSearch(std::span<const Region> regions, CellMask spareCells, Dice& dice)
    : _spareCells(spareCells), _dice(dice) {
  for (const Region& region : regions) _all.push_back(&region);
}

std::optional<CoverSearch::Regions> CoverSearch::Find(CellMask area, int count, int patience) {
  _chosen.clear();
  _stepsLeft = patience;
  if (!Cover(area, count, _all)) return std::nullopt;
  return _chosen;
}

bool CoverSearch::Cover(CellMask area, int count, const Regions& offered) {
  const CellMask needed = area & ~_spareCells;
  if (needed == 0) return true;
  if (count == 0) return false;
  --_stepsLeft;

  Regions fitting;
  std::ranges::copy_if(offered, std::back_inserter(fitting),
                       [area](const Region* region) { return IsWithin(region->Cells, area); });
  const std::optional<int> hardest = FindHardestCell(needed, count, fitting);
  if (!hardest) return false;

  // Large regions tend to come first, and so do those with many seeds, which are the ones that fold often.
  std::multimap<double, const Region*, std::greater<>> byChance;
  for (const Region* region : fitting) {
    if ((region->Cells & BitMask(*hardest)) == 0) continue;
    byChance.emplace(_dice.Fraction() * static_cast<double>(region->Size + region->Seeds.size()), region);
  }
  for (const auto& [chance, region] : byChance) {
    _chosen.push_back(region);
    if (Cover(area & ~region->Cells, count - 1, fitting)) return true;
    _chosen.pop_back();
    if (_stepsLeft <= 0) break;
  }
  return false;
}

}  // namespace tessaro
