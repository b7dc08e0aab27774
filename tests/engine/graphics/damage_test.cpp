/*
 * Checks which parts of the screen must be drawn again after a frame differs from the one before.
 * Paint turns a list of squares into a frame, Compare hands it to the damage tracker, and Change
 * does both for two frames in a row and keeps the second result. The tracker remembers the last
 * frame it was given, so the order of comparisons matters and Forget starts afresh. The last test
 * checks the grid of cells against a simple pixel map.
 */
#include "engine/graphics/damage.h"

#include <random>

#include <gtest/gtest.h>

#include "engine/graphics/painter.h"

namespace tessaro {
namespace {

constexpr Vec2Int kScreen(400, 400);
constexpr PixelRect kWholeScreen{Vec2Int(0), kScreen};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 0.5F};

struct Square {
  // Index into _sources, so it must lie between 0 and 63; other values make at() throw.
  int Source;
  Rect Place;
  Color Tint = kRed;
  std::optional<Rect> Clip;
};

/// How much of `rect` the areas cover, which do not overlap.
int CoveredPixels(std::span<const PixelRect> areas, const PixelRect& rect) {
  int covered = 0;
  for (const PixelRect& area : areas) covered += Intersection(area, rect).Area();
  return covered;
}

bool Covers(std::span<const PixelRect> areas, const Rect& rect) {
  // Rounds outwards, as a pixel touched in part must be drawn too: 10.5 to 60 becomes 10 to 60.
  const PixelRect pixels{glm::floor(rect.Min), glm::ceil(rect.Max)};
  return CoveredPixels(areas, pixels) == pixels.Area();
}

/// Each area costs calls of its own, so those that touch are one.
bool AreApart(std::span<const PixelRect> areas) {
  for (std::size_t i = 0; i < areas.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      // Growing one area by a pixel on each side makes neighbours overlap: one that ends at 10 now
      // reaches 11 and meets one that starts at 10.
      if (PixelRect{areas[i].Min - 1, areas[i].Max + 1}.Overlaps(areas[j])) return false;
    }
  }
  return true;
}

bool Touches(std::span<const PixelRect> areas, const Rect& rect) {
  return CoveredPixels(areas, {glm::floor(rect.Min), glm::ceil(rect.Max)}) > 0;
}

class DamageTest : public testing::Test {
 protected:
  // The result refers to the painter's own frame, so it must be compared or copied before the next
  // call.
  const DrawList& Paint(const std::vector<Square>& squares, Color background = kWhite) {
    _painter.PaintFrame(kScreen, background, [&] {
      for (const Square& square : squares) {
        // Set for each square, even when empty, so that the clip of the one before does not
        // linger.
        _painter.SetClip(square.Clip);
        // Only the address counts: it tells the painter who draws, and the same index means the
        // same one in both frames.
        _painter.BeginItem(&_sources.at(square.Source));
        _painter.DrawRect(glm::mat3(1), square.Place, _painter.GetAtlas().White(), square.Tint);
      }
    });
    return _painter.Frame();
  }

  std::vector<PixelRect> Compare(const DrawList& frame) {
    const std::span<const PixelRect> areas = _damage.Compare(frame);
    // Copied, so that a later comparison cannot change a result that is still in use.
    return {areas.begin(), areas.end()};
  }

  std::vector<PixelRect> Change(const std::vector<Square>& before, const std::vector<Square>& after) {
    // Must finish before the next Paint. Its result is of no interest; it only sets the frame to
    // compare with.
    Compare(Paint(before));
    return Compare(Paint(after));
  }

  Painter _painter;
  Damage _damage;
  std::array<char, 64> _sources{};
};

TEST_F(DamageTest, DrawsTheFirstFrameWholeAndTheSameAgainNotAtAll) {
  const std::vector<Square> squares = {{0, {{10, 10}, {50, 50}}}};
  EXPECT_EQ(Compare(Paint(squares)), std::vector{kWholeScreen});
  EXPECT_TRUE(Compare(Paint(squares)).empty());

  _damage.Forget();
  EXPECT_EQ(Compare(Paint(squares)), std::vector{kWholeScreen});
}

TEST_F(DamageTest, CoversWhatChangedWhereItWasAndIsAndNothingFarAway) {
  // Lies far from the other squares and never changes, so an area that touches it is drawn in
  // vain.
  const Square stays{9, {{300, 300}, {390, 390}}};
  const Rect a{{10.5F, 10.5F}, {60, 60}};
  const Rect b{{40, 20}, {90.25F, 70}};
  struct Case {
    const char* What;
    std::vector<Square> Before;
    std::vector<Square> After;
    std::vector<Rect> Changed;
  };
  const std::vector<Case> cases = {
      {"moves", {{0, a}, stays}, {{0, b}, stays}, {a, b}},
      {"changes colour", {{0, a}, stays}, {{0, a, kBlue}, stays}, {a}},
      {"comes", {stays}, {{0, a}, stays}, {a}},
      {"goes", {{0, a}, stays}, {stays}, {a}},
      {"goes under another with the same vertices",
       {{0, a}, {1, b, kBlue}, stays},
       {{1, b, kBlue}, {0, a}, stays},
       {{b.Min, a.Max}}},
      {"is clipped anew", {{0, a, kRed, Rect{{0, 0}, {30, 400}}}, stays}, {{0, a}, stays}, {a}},
      {"is painted by another", {{0, a}, stays}, {{1, a}, stays}, {a}},
      {"change side by side", {{0, a}, {1, b}, stays}, {{0, a, kBlue}, {1, {b.Min, b.Max + 30.0F}}, stays}, {a, b}},
  };
  for (const Case& change : cases) {
    // Without this, a case would start from the last frame of the case before it.
    _damage.Forget();
    const std::vector<PixelRect> areas = Change(change.Before, change.After);
    for (const Rect& changed : change.Changed) EXPECT_TRUE(Covers(areas, changed)) << change.What;
    EXPECT_FALSE(Touches(areas, stays.Place)) << change.What;
    EXPECT_TRUE(AreApart(areas)) << change.What;
  }
}

TEST_F(DamageTest, DrawsAllAfterANewBackgroundSizeViewOrFillingOfTheAtlas) {
  const DrawList& painted = Paint({{0, {{10, 10}, {50, 50}}}});
  const std::vector<std::function<void(DrawList&)>> changes = {
      [](DrawList& frame) { frame.Background = kBlue; },
      [](DrawList& frame) {
        frame.Size = {400, 300};
      },
      [](DrawList& frame) { frame.View[3].x += 1; },
      [](DrawList& frame) { ++frame.AtlasRevision; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    // Each change is applied to a fresh copy, so it is the only difference from the painted frame.
    DrawList next = painted;
    Compare(painted);
    changes[i](next);
    // Taken from the changed frame, as one of the changes makes the screen 400 by 300.
    const PixelRect screen{Vec2Int(0), next.Size};
    EXPECT_EQ(Compare(next), std::vector{screen}) << i;
  }
}

TEST_F(DamageTest, MakesOneAreaOfManyChangesAndTheScreenOfMostOfIt) {
  std::vector<Square> scattered;
  std::vector<Square> moved;
  for (int i = 0; i < 64; ++i) {
    // Eight rows of eight small squares, 24 pixels apart. With their move they span 9 to 182
    // across and 10 to 183 up, about 30000 pixels, which leaves some room below the quarter of
    // 40000.
    const Vec2 corner(9 + (i % 8) * 24, 10 + (i / 8) * 24);
    scattered.push_back({i, {corner, corner + 4.0F}});
    moved.push_back({i, {corner + 1.0F, corner + 5.0F}});
  }
  const std::vector<PixelRect> areas = Change(scattered, moved);
  ASSERT_EQ(areas.size(), 1);
  for (const Square& square : moved) EXPECT_TRUE(Covers(areas, square.Place));
  EXPECT_LT(areas[0].Area(), kWholeScreen.Area() / 4);

  // Old and new place together cover 301 by 300 pixels, 56 percent of the screen, and then all of
  // it is drawn.
  EXPECT_EQ(Change({{0, {{0, 0}, {300, 300}}}}, {{0, {{1, 0}, {301, 300}}}}), std::vector{kWholeScreen});
}

TEST(AreaGrid, CoversExactlyTheCellsOfItsRectanglesWithoutOverlapping) {
  // The fixed seed gives the same rectangles on every run, so a failure can be repeated.
  std::mt19937 random(7);
  // No cell side above 1 divides both 203 and 157, so the screen's edge cuts some cells short.
  const Vec2Int screen(203, 157);
  AreaGrid grid;
  std::vector<PixelRect> areas;
  // Round 0 adds nothing and must yield no areas. The grid and the list are reused, so leftovers
  // of a round would show in the next.
  for (int round = 0; round < 20; ++round) {
    grid.Reset(screen);
    std::vector<std::uint8_t> marked(screen.x * screen.y, 0);
    for (int i = 0; i < round; ++i) {
      // Corners run from -20 to 219 and from -20 to 169, so some rectangles lie partly or wholly
      // off the screen.
      const Vec2Int corner(random() % 240 - 20, random() % 190 - 20);
      const PixelRect rect{corner, corner + Vec2Int(random() % 60 + 1, random() % 60 + 1)};
      grid.Add(rect);
      const PixelRect onScreen = Intersection(rect, {Vec2Int(0), screen});
      if (onScreen.IsEmpty()) continue;
      constexpr int kSide = AreaGrid::kCellSide;
      // Rounds down to the start of a cell and up to the end of one: with a side of 8, 5 to 17
      // would become 0 to 24. The division rounds down only because the minimum is not negative
      // here.
      const PixelRect cells{onScreen.Min / kSide * kSide, (onScreen.Max + kSide - 1) / kSide * kSide};
      // Rounding up may pass the edge of the screen, and the pixel map ends there.
      const PixelRect within = Intersection(cells, {Vec2Int(0), screen});
      for (int y = within.Min.y; y < within.Max.y; ++y) {
        for (int x = within.Min.x; x < within.Max.x; ++x) marked[y * screen.x + x] = 1;
      }
    }
    grid.Cover(areas);

    std::vector<std::uint8_t> covered(marked.size(), 0);
    for (const PixelRect& area : areas) {
      ASSERT_FALSE(area.IsEmpty());
      // Also keeps the indices below within the map.
      ASSERT_EQ(Intersection(area, {Vec2Int(0), screen}), area);
      for (int y = area.Min.y; y < area.Max.y; ++y) {
        // Counts instead of marking, so that a pixel covered twice gives 2 and differs from the
        // expected 1.
        for (int x = area.Min.x; x < area.Max.x; ++x) ++covered[y * screen.x + x];
      }
    }
    EXPECT_EQ(covered, marked) << round;
  }
}

}  // namespace
}  // namespace tessaro
