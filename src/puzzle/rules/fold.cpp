/*
 * Works out folds and unfolds on cell sets without changing the originals. `TryFold` and `CanFold`
 * share one test for room, so their answers agree.
 */
#include "puzzle/rules/fold.h"

#include <algorithm>
#include <iterator>

namespace tessaro {
namespace {

bool HasRoom(const CellSet& tiles, Hinge hinge, const Board& board) {
  // Without the first check, a shape with no tiles would pass, as `all_of` holds for an empty
  // range.
  return !tiles.empty() && std::ranges::all_of(tiles, [&](Cell tile) { return board.IsFree(hinge.Mirror(tile)); });
}

}  // namespace

FoldResult TryFold(const CellSet& tiles, FoldDirection direction, const Board& board) {
  const Hinge hinge = FoldHinge(tiles, direction);
  if (!HasRoom(tiles, hinge, board)) return {.Success = false, .Mirror = hinge};

  // Columns 0 and 1 folding right have edge 1 and mirror to 3 and 2. No mirror cell meets an old
  // one, so the size exactly doubles.
  std::vector<Cell> doubled;
  doubled.reserve(2 * tiles.size());
  for (const Cell tile : tiles) {
    doubled.push_back(tile);
    doubled.push_back(hinge.Mirror(tile));
  }
  return {.Success = true, .Mirror = hinge, .Tiles = CellSet(std::move(doubled))};
}

bool CanFold(const CellSet& tiles, FoldDirection direction, const Board& board) {
  return HasRoom(tiles, FoldHinge(tiles, direction), board);
}

UnfoldResult UnfoldTiles(const CellSet& tiles, FoldDirection direction) {
  const Hinge hinge = UnfoldHinge(tiles, direction);
  std::vector<Cell> kept;
  // Columns 0 to 3 unfolding left have edge 2, so 0 and 1 stay.
  std::ranges::copy_if(tiles, std::back_inserter(kept), [hinge](Cell tile) { return hinge.IsBeyond(tile); });
  return {hinge, CellSet(std::move(kept))};
}

}  // namespace tessaro
