/*
 * Checks the folding rules on small cell sets: a fold joins a shape with its mirror image beyond
 * one edge, if the image lands on the picture and on no other shape. A Board takes the picture and
 * pointers to the shapes on it, the folded one included, so the shapes must outlive it. Random
 * folds are then undone one by one, and the last tests cover swipes and bounds.
 */
#include "puzzle/rules/fold.h"

#include <random>

#include <gtest/gtest.h>

#include "puzzle/rules/bounds.h"
#include "puzzle/rules/swipe.h"

namespace tessaro {
namespace {

using enum FoldDirection;

CellSet Square(int side) {
  CellSet cells;
  // Fills row by row: with side 6, i = 8 gives the cell (2, 1).
  for (int i = 0; i < side * side; ++i) cells.insert(Cell(i % side, i / side));
  return cells;
}

TEST(Fold, AddsTheMirrorImageBeyondTheLeadingEdge) {
  const CellSet picture = Square(6);
  const CellSet corner{{2, 2}, {2, 3}, {3, 2}};
  // A hinge holds the axis (0 for x, 1 for y), the direction's sign and the shape's outermost
  // coordinate that way. Folding right from column 3 mirrors over 3.5, so x becomes 2 * 3 + 1 - x:
  // 2 lands on 5 and 3 on 4. Folding left from column 2 mirrors over 1.5: 2 lands on 1 and 3 on 0.
  const struct {
    FoldDirection Direction;
    Hinge Mirror;
    CellSet Added;
  } cases[] = {
      {Right, {0, 1, 3}, {{5, 2}, {5, 3}, {4, 2}}},
      {Left, {0, -1, 2}, {{1, 2}, {1, 3}, {0, 2}}},
      {Up, {1, 1, 3}, {{2, 5}, {2, 4}, {3, 5}}},
      {Down, {1, -1, 2}, {{2, 1}, {2, 0}, {3, 1}}},
  };
  for (auto [direction, mirror, expected] : cases) {
    // The result holds the whole folded shape, so the original cells belong to the expectation
    // too.
    expected.insert(corner);
    const FoldResult result = TryFold(corner, direction, {picture, {&corner}});
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.Mirror, mirror);
    EXPECT_EQ(result.Tiles, expected);
  }
}

TEST(Fold, FailsOffThePictureAndOnAnotherShape) {
  const CellSet picture{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}};
  const CellSet bar{{0, 0}, {1, 0}};
  const CellSet blocker{{3, 0}};
  const Board open{picture, {&bar}};
  const Board blocked{picture, {&bar, &blocker}};

  const FoldResult left = TryFold(bar, Left, open);
  EXPECT_FALSE(left.Success);
  // The hinge is filled in for a failed fold as well.
  EXPECT_EQ(left.Mirror, (Hinge{0, -1, 0}));
  EXPECT_FALSE(CanFold(bar, Up, open)) << "only half of it would land on the picture";
  EXPECT_TRUE(CanFold(bar, Right, open));
  // The bar would land on (2, 0) and (3, 0), and the blocker holds the second.
  EXPECT_FALSE(TryFold(bar, Right, blocked).Success);
}

TEST(Fold, ThePictureIsCoveredOnlyWithItsLastCell) {
  const CellSet picture = Square(2);
  const CellSet row{{0, 0}, {1, 0}};
  const CellSet left{{0, 1}};
  const CellSet right{{1, 1}};
  EXPECT_FALSE((Board{picture, {&row, &left}}.IsCovered()));
  EXPECT_TRUE((Board{picture, {&row, &left, &right}}.IsCovered()));
}

TEST(Fold, UnfoldingRestoresAnyShapeOverTheSameLine) {
  const CellSet picture = Square(20);
  std::mt19937 random(1);
  int folds = 0;
  for (int round = 0; round < 100; ++round) {
    CellSet shape;
    // Starting between 8 and 11 on a picture of 20 by 20 leaves room for folds on each side.
    // Repeated cells merge in the set, so a shape may have fewer than four.
    for (int i = 0; i < 4; ++i) shape.insert(Cell(8 + random() % 4, 8 + random() % 4));
    for (int move = 0; move < 4; ++move) {
      const FoldDirection direction = kFoldDirections[random() % kFoldDirections.size()];
      const FoldResult folded = TryFold(shape, direction, {picture, {&shape}});
      if (!folded.Success) continue;
      const UnfoldResult unfolded = UnfoldTiles(folded.Tiles, Opposite(direction));
      ASSERT_EQ(unfolded.Tiles, shape);
      // Both hinges lie on the same line, but unfolding moves the other way, hence the opposite
      // sign.
      ASSERT_EQ(unfolded.Mirror.Line(), folded.Mirror.Line());
      ASSERT_EQ(unfolded.Mirror.Sign, -folded.Mirror.Sign);
      shape = folded.Tiles;
      ++folds;
    }
  }
  // Keeps the loop from passing on failed folds alone: more than half of the 400 tries must
  // succeed.
  EXPECT_GT(folds, 200);
}

TEST(Swipe, FollowsTheLongerAxisAndTakesTiesAsVertical) {
  const std::pair<Vec2, FoldDirection> cases[] = {{{3, 2}, Right}, {{-3, 2}, Left}, {{2, 3}, Up}, {{2, -3}, Down},
                                                  {{3, -3}, Down}, {{-3, 3}, Up},   {{0, 0}, Up}};
  for (const auto& [delta, direction] : cases) EXPECT_EQ(SwipeToDirection(delta), direction);

  // A tie still gives a direction, but a clear swipe needs one axis to be strictly longer.
  EXPECT_TRUE(IsClearSwipe({2, -3}, Down));
  EXPECT_FALSE(IsClearSwipe({3, -3}, Down));
  EXPECT_FALSE(IsClearSwipe({-3, 2}, Right));
}

TEST(Bounds, SpanTheCellCentres) {
  // Bounds run from centre to centre, so a single cell has size 0.
  EXPECT_EQ(GetBounds({{2, 3}}).Size(), Vec2Int(0, 0));
  EXPECT_EQ(GetBounds({{1, 5}, {4, 2}, {3, 3}}), (CellBounds{{1, 2}, {4, 5}}));
}

}  // namespace
}  // namespace tessaro
