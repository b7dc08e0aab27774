#pragma once

#include <optional>
#include <span>
#include <vector>

#include "levels/design/regions.h"
#include "levels/solver/dice.h"

namespace tessaro {

/// Finds, by chance, regions that cover an area without overlapping.
class CoverSearch {
 public:
  using Regions = std::vector<const Region*>;

  CoverSearch(std::span<const Region> regions, CellMask spareCells, Dice& dice);

  /// At most `count` regions within `area` that cover all of it but spare cells. Gives up after `patience` steps.
  std::optional<Regions> Find(CellMask area, int count, int patience);

 private:
  bool Cover(CellMask area, int count, const Regions& offered);

  Regions _all;
  CellMask _spareCells;
  Dice& _dice;
  Regions _chosen;
  int _stepsLeft = 0;
};

}  // namespace tessaro
