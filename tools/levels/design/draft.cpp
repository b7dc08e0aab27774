/*
 * Turns the chosen regions and seeds into a solver puzzle or a finished level, taking the board to
 * be just the cells that the regions cover.
 */
#include "levels/design/draft.h"

#include "puzzle/rules/bounds.h"

namespace tessaro {

CellMask Draft::Cells() const {
  CellMask cells = 0;
  for (const Piece& piece : Pieces) cells |= piece.Goal->Cells;
  return cells;
}

Puzzle Draft::ToPuzzle() const {
  Puzzle puzzle{.Picture = Cells()};
  for (const Piece& piece : Pieces) puzzle.Shapes.push_back(piece.Start->Shape);
  return puzzle;
}

LevelData Draft::ToLevel() const {
  // Leaving out spare cells may have left a margin.
  const Vec2Int offset = -GetBounds(ToCells(Cells())).Min;
  const auto place = [offset](CellMask cells) { return Moved(ToCells(cells), offset); };

  LevelData level{.LevelTiles = place(Cells())};
  for (int color = 0; const Piece& piece : Pieces) {
    const CellMask start = piece.Start->Shape->Start();
    level.Shapes.push_back({color, place(start)});
    // The hint holds only the cells that folding adds. The shared colour index ties it to its
    // start.
    level.SolvedShapes.push_back({color, place(piece.Goal->Cells & ~start)});
    ++color;
  }
  return level;
}

}  // namespace tessaro
