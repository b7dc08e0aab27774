#pragma once

#include <memory>
#include <vector>

#include "levels/solver/growth.h"

namespace tessaro {

/// A starting shape, and the form of it that fills some region.
struct Seed {
  std::shared_ptr<const Growth> Shape;
  int Form = 0;

  int Folds() const { return static_cast<int>(Shape->Forms()[Form].Folds.size()); }
};

/// A part of a picture that one shape can fill.
struct Region {
  CellMask Cells = 0;
  /// The cells of its twin, across the picture's upright middle line.
  CellMask MirroredCells = 0;
  int Size = 0;
  bool IsBent = false;
  /// Whether it lies in a single row or column.
  bool IsStrip = false;
  std::vector<Seed> Seeds;
};

/// Every region into which a small connected shape can fold within the picture.
std::vector<Region> ListRegions(const CellSet& picture);

}  // namespace tessaro
