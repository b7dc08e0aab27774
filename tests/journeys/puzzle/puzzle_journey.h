#pragma once

#include "journey.h"

namespace tessaro {

/// A journey that can play a board drawn for the occasion.
class PuzzleJourney : public Journey {
 protected:
  using enum FoldDirection;

  /// The first level after the tutorial, which `StartOnBoard` replaces.
  static constexpr int kDrawnLevel = 2;

  /// The rows run from the top: '.' is no cell and '#' a free one, 'A' to 'C' are shapes and 'a' to 'c' their solutions.
  void StartOnBoard(const std::vector<std::string>& rows);

  /// How many objects of this name are on show.
  static int CountObjects(std::string_view name);

 private:
  TemporaryFolder _assets;
};

}  // namespace tessaro
