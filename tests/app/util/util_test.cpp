/*
 * Tests the helpers for lists, curves and chance. The random tests draw thousands of times and
 * accept a margin around the expected count.
 */
#include <climits>

#include <gmock/gmock.h>

#include "app/util/array_extensions.h"
#include "app/util/bezier.h"
#include "app/util/list_extensions.h"

namespace tessaro {
namespace {

TEST(ArrayExtensions, AnyIndexWraps) {
  const std::vector<int> values{10, 20, 30};
  // Index 5 of 3 wraps to 2, and so does -1; an empty list gives a default value.
  EXPECT_EQ(ArrayExtensions::GetWrapped(values, 5), 30);
  EXPECT_EQ(ArrayExtensions::GetWrapped(values, -1), 30);
  EXPECT_EQ(ArrayExtensions::GetWrapped(std::vector<int>(), 5), 0);
}

TEST(Bezier, RunsBetweenItsEndsAndNoFurther) {
  const auto at = [](float t) { return Bezier::GetPoint({0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 0}, t); };
  EXPECT_EQ(at(-1), Vec3(0, 0, 0));
  // At a quarter, the last two points weigh 9/64 and 1/64, so x is 8 * 10/64 = 1.25.
  EXPECT_EQ(at(0.25F), Vec3(1.25F, 4.5F, 0));
  EXPECT_EQ(at(2), Vec3(8, 0, 0));
}

TEST(RandomService, StaysWithinItsRangesAndKeepsItsChances) {
  RandomService random(7);
  std::set<int> drawn;
  int hits = 0;
  for (int draw = 0; draw < 4000; ++draw) {
    drawn.insert(random.Int(-2, 2));
    hits += random.Bool(0.25F) ? 1 : 0;
    ASSERT_TRUE(random.Bool(1) && !random.Bool(0));
    // The width of this range does not fit an `int`, so the draw must not compute it as one.
    ASSERT_LT(random.Int(INT_MIN, INT_MAX), INT_MAX);
  }
  EXPECT_THAT(drawn, testing::ElementsAre(-2, -1, 0, 1));
  // A quarter of 4000 draws is 1000, with a standard deviation of about 27.
  EXPECT_NEAR(hits, 1000, 100);
  EXPECT_EQ(random.Int(0), 0);
  EXPECT_THROW(random.Int(-1), std::invalid_argument);
}

TEST(ListExtensions, ShufflesIntoEveryOrderAboutEquallyOften) {
  const RandomServices random(1, 2);
  std::map<std::vector<int>, int> counts;
  for (int round = 0; round < 6000; ++round) {
    std::vector<int> list{1, 2, 3};
    ListExtensions::Shuffle(list);
    ++counts[list];
  }
  EXPECT_EQ(counts.size(), 6);
  // Three items have 6 orders, so 6000 rounds give about 1000 each.
  for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 100);
}

}  // namespace
}  // namespace tessaro
