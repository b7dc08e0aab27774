/*
 * Treats a level as an exact cover problem: one final form per shape, together filling the picture
 * without overlap. `From` shifts the level to the origin and grows each shape alone, `OpenForms`
 * drops the forms that hit another start, and the search combines what remains.
 */
#include "levels/solver/puzzle.h"

#include "puzzle/rules/bounds.h"

namespace tessaro {
namespace {

/// Tries every form that could take the first uncovered cell.
class SolutionSearch {
 public:
  SolutionSearch(const Puzzle& puzzle, std::size_t limit) : _limit(limit), _chosen(puzzle.Shapes.size()) {
    for (int shape = 0; shape < std::ssize(puzzle.Shapes); ++shape) {
      for (const int form : puzzle.OpenForms(shape)) {
        _options.push_back({puzzle.Shapes[shape]->Forms()[form].Cells, shape, form});
      }
    }
  }

  // No shape is used twice or left out, because each of its forms holds its start and no other shape's does.
  void Cover(CellMask uncovered) {
    if (uncovered == 0) {
      Found.push_back(_chosen);
      return;
    }
    // Some form must take this cell, so branching on it alone misses no solution and finds none
    // twice. In a row of four with starts at bits 0 and 3, taking only bit 0 leaves bit 1 to
    // nobody; taking 0-1 leaves 2-3 for the other shape.
    const CellMask first = BitMask(FirstBit(uncovered));
    for (const Option& option : _options) {
      if ((option.Cells & first) == 0 || !IsWithin(option.Cells, uncovered)) continue;
      // Needs no reset on the way back, as a full cover has set the entry of every shape on its
      // own path.
      _chosen[option.Shape] = option.Form;
      Cover(uncovered & ~option.Cells);
      if (Found.size() >= _limit) return;
    }
  }

  std::vector<Solution> Found;

 private:
  struct Option {
    CellMask Cells;
    int Shape;
    int Form;
  };

  std::size_t _limit;
  std::vector<Option> _options;
  Solution _chosen;
};

}  // namespace

Puzzle Puzzle::From(const LevelData& level) {
  // Picture and shapes must move by the same offset to stay aligned. If the smallest corner is (3,
  // 2), cell (5, 2) becomes (2, 0).
  const Vec2Int offset = -GetBounds(level.LevelTiles).Min;
  const CellSet picture = Moved(level.LevelTiles, offset);
  Puzzle puzzle{.Picture = ToMask(picture)};
  for (const LevelShapeCells& shape : level.Shapes) {
    puzzle.Shapes.push_back(std::make_shared<Growth>(Moved(shape.Tiles, offset), picture));
  }
  return puzzle;
}

CellMask Puzzle::StartCells() const {
  CellMask cells = 0;
  for (const auto& shape : Shapes) cells |= shape->Start();
  return cells;
}

std::vector<int> Puzzle::OpenForms(int shape) const {
  const Growth& growth = *Shapes[shape];
  // `StartCells` includes this shape's own start, which has to be given back.
  const CellMask room = (Picture & ~StartCells()) | growth.Start();
  std::vector<int> open;
  for (int form = 0; form < std::ssize(growth.Forms()); ++form) {
    if (IsWithin(growth.Forms()[form].Cells, room)) open.push_back(form);
  }
  return open;
}

std::vector<Solution> Puzzle::FindSolutions(std::size_t limit) const {
  SolutionSearch search(*this, limit);
  search.Cover(Picture);
  // A member of a local object would be copied without the explicit move.
  return std::move(search.Found);
}

CellSet Moved(const CellSet& cells, Vec2Int offset) {
  CellSet moved;
  for (const Cell cell : cells) moved.insert(cell + offset);
  return moved;
}

}  // namespace tessaro
