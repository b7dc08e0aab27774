#pragma once

#include "journeys/journey.h"
#include "support/asset_copy.h"

namespace tessaro {

class ShapeView;

/// A journey that can play a board drawn for the occasion.
class PuzzleJourney : public Journey {
 protected:
  using enum FoldDirection;

  /// The first level after the tutorial, which `StartOnBoard` replaces.
  static constexpr int kDrawnLevel = 2;

  PuzzleJourney() { _options.Launch.AssetsFolder = _assets.Path(); }
  ~PuzzleJourney() override { Quit(); }

  /// The rows run from the top: '.' is no cell and '#' a free one, 'A' to 'C' are shapes and 'a' to 'c' their
  /// solutions.
  void StartOnBoard(const std::vector<std::string>& rows);

  /// How many objects of this name are on show.
  static int CountObjects(std::string_view name);

  /// The view of the board's first shape.
  static const ShapeView& FirstShape();

  std::filesystem::path DrawnLevelFile() const;

  AssetCopy _assets;
};

}  // namespace tessaro
