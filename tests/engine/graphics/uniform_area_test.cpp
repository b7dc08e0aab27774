/*
 * Checks the search for the largest rectangle of one colour on small pictures written as letters.
 * FromRows turns each letter into a grey pixel, so the expected colour can be given as a letter
 * too.
 */
#include "engine/graphics/uniform_area.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

/// Rows from the top, one letter a pixel.
Bitmap FromRows(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be one and no other may be longer.
  Bitmap bitmap({static_cast<int>(rows[0].size()), static_cast<int>(rows.size())});
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t x = 0; x < rows[row].size(); ++x) {
      const auto shade = static_cast<std::uint8_t>(rows[row][x]);
      // Bitmaps count rows from the bottom: of four rows, row 0 goes to y = 3.
      bitmap.At(static_cast<int>(x), static_cast<int>(rows.size() - 1 - row)) = {shade, shade, shade, 255};
    }
  }
  return bitmap;
}

TEST(UniformArea, FindsTheLargestRectangleOfOneColourWhereverItLies) {
  struct Case {
    const char* What;
    std::vector<std::string> Rows;
    PixelRect Expected;
    char Colour;
  };
  const std::vector<Case> cases = {
      {"all alike", {"aaa", "aaa"}, {{0, 0}, {3, 2}}, 'a'},
      {"a tall one beside a wide one", {"abbb", "abbb", "accc", "aaaa"}, {{1, 2}, {4, 4}}, 'b'},
      {"a ring round a dot", {"aaaaa", "aaaaa", "aabaa", "aaaaa"}, {{0, 2}, {5, 4}}, 'a'},
      {"under a step", {"abbaa", "aaaaa", "aaaaa", "baaab"}, {{0, 1}, {5, 3}}, 'a'},
      {"beside a stripe of another colour", {"aab", "aab", "aab", "ccb"}, {{0, 1}, {2, 4}}, 'a'},
  };
  for (const Case& bitmap : cases) {
    const UniformArea area = FindLargestUniformArea(FromRows(bitmap.Rows));
    EXPECT_EQ(area.Pixels, bitmap.Expected) << bitmap.What;
    EXPECT_EQ(area.Value.R, bitmap.Colour) << bitmap.What;
  }
  // A picture without pixels has no largest area, and the search must cope with it.
  EXPECT_TRUE(FindLargestUniformArea(Bitmap()).Pixels.IsEmpty());
}

}  // namespace
}  // namespace tessaro
