/*
 * Lists what shapes can become on a picture. It grows all connected starting shapes of up to six
 * cells, lets Growth work out the forms of each, and groups those forms by the cells they fill. A
 * region therefore has at least one seed, which callers rely on when they pick one at random.
 */
#include "levels/design/regions.h"

#include <map>
#include <set>

#include "levels/solver/rating.h"
#include "puzzle/rules/bounds.h"

namespace tessaro {
namespace {

/// The mirror image of a larger shape is hard to imagine.
constexpr int kMaxSeedSize = 6;

/// Each of the shapes with one more cell of the picture, in every way.
std::set<CellMask> Extend(const std::set<CellMask>& shapes, const CellSet& picture) {
  // The set merges duplicates: a domino is reached from either of its cells but kept once.
  std::set<CellMask> larger;
  for (const CellMask shape : shapes) {
    const CellSet cells = ToCells(shape);
    for (const Cell cell : cells) {
      for (const FoldDirection direction : kFoldDirections) {
        Cell neighbour = cell;
        neighbour[AxisOf(direction)] += SignOf(direction);
        if (picture.contains(neighbour) && !cells.contains(neighbour)) larger.insert(shape | ToMask({neighbour}));
      }
    }
  }
  return larger;
}

std::vector<CellMask> ListSeedShapes(const CellSet& picture) {
  std::set<CellMask> ofOneSize;
  for (const Cell cell : picture) ofOneSize.insert(ToMask({cell}));
  std::vector<CellMask> shapes(ofOneSize.begin(), ofOneSize.end());
  for (int size = 2; size <= kMaxSeedSize; ++size) {
    ofOneSize = Extend(ofOneSize, picture);
    shapes.insert(shapes.end(), ofOneSize.begin(), ofOneSize.end());
  }
  return shapes;
}

Region Describe(CellMask mask, std::vector<Seed> seeds, int lastColumn) {
  const CellSet cells = ToCells(mask);
  CellSet mirrored;
  // With a last column of 9, a cell in column 2 lands in column 7.
  for (const Cell cell : cells) mirrored.insert(Cell(lastColumn - cell.x, cell.y));
  // The size is the largest minus the smallest coordinate, so a single row or column measures 0.
  const Vec2Int span = GetBounds(cells).Size();
  return {.Cells = mask,
          .MirroredCells = ToMask(mirrored),
          .Size = CountCells(mask),
          .IsBent = !IsRectangle(cells),
          .IsStrip = span.x == 0 || span.y == 0,
          .Seeds = std::move(seeds)};
}

}  // namespace

std::vector<Region> ListRegions(const CellSet& picture) {
  std::map<CellMask, std::vector<Seed>> seedsByRegion;
  for (const CellMask start : ListSeedShapes(picture)) {
    // All seeds from this start share one Growth, which lives as long as any of them.
    const auto shape = std::make_shared<const Growth>(ToCells(start), picture);
    // Form 0 is skipped, so it never makes a region.
    for (int form = 1; form < std::ssize(shape->Forms()); ++form) {
      seedsByRegion[shape->Forms()[form].Cells].push_back({shape, form});
    }
  }

  const int lastColumn = GetBounds(picture).Max.x;
  std::vector<Region> regions;
  regions.reserve(seedsByRegion.size());
  // The map is ordered by mask, so the regions come in the same order on each run. Random picks
  // from them can then be repeated with the same seed.
  for (auto& [cells, seeds] : seedsByRegion) regions.push_back(Describe(cells, std::move(seeds), lastColumn));
  return regions;
}

}  // namespace tessaro
