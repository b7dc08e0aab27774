#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "puzzle/levels/level_data.h"

namespace tessaro {

/// A piece of text art, with its bottom left corner on cell (0, 0).
struct Picture {
  /// Every cell, spare ones included.
  CellSet Cells;
  /// The cells drawn as '?', which a level may leave out.
  CellSet SpareCells;
  /// Of a level made by hand: 'A' marks the start of the first shape and 'a' the rest of its solution, and so on.
  std::vector<LevelShapeCells> Shapes;
  std::vector<LevelShapeCells> SolvedShapes;

  /// Reads rows from the top, in which '.' is no cell and '#' a cell. Throws `std::runtime_error` on other signs.
  static Picture Parse(const std::vector<std::string>& rows);

  bool IsMadeByHand() const { return !Shapes.empty(); }
  LevelData ToLevel() const { return {Cells, Shapes, SolvedShapes}; }
};

/// The named pictures of all the .txt files of a folder. Throws `std::runtime_error`, naming file and picture.
std::map<std::string, Picture> ReadPictures(const std::filesystem::path& folder);

/// A level in the letters that `Picture::Parse` reads, a row a line.
std::string ToTextArt(const LevelData& level);

}  // namespace tessaro
