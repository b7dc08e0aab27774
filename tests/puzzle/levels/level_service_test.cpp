/*
 * Draws tiny level images pixel by pixel and checks which cells, shapes and colour counts are read
 * from them, and which files are refused. Building a LevelService from a config decides what its
 * static functions answer, so a test builds one before it calls them. The tests for colour
 * tolerance and for broken files call the image readers directly and need no service.
 */
#include "puzzle/levels/level_service.h"

#include <gmock/gmock.h>

#include "puzzle/levels/level_image.h"
#include "support/files.h"

namespace tessaro {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Shapes = std::vector<LevelShapeCells>;

// Matches _config.EmptyColor, so such a pixel gives no cell.
constexpr Pixel kEmpty{0, 0, 0, 255};
// Gives a cell of the level that belongs to no shape.
constexpr Pixel kPlain{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
// Red at half strength marks a cell of the red shape's solution, not of the shape itself.
constexpr Pixel kDarkRed{128, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// The rows are given from the top, as they look.
Bitmap Draw(const std::vector<std::vector<Pixel>>& rows) {
  Bitmap image(Vec2Int(rows[0].size(), rows.size()));
  // Bitmap row 0 is the bottom one, so the rows go in reversed. The width comes from the first
  // row, and the others must be just as long.
  for (int y = 0; y < image.Height(); ++y) std::ranges::copy(rows[rows.size() - 1 - y], &image.At(0, y));
  return image;
}

class LevelServiceTest : public testing::Test {
 protected:
  std::filesystem::path Save(const std::string& name, const Bitmap& image) {
    EXPECT_TRUE(image.SavePng(_folder.Path() / name));
    return _folder.Path() / name;
  }

  TemporaryFolder _folder;
  // The position of a colour is the shape's index in the level data: red is 0, green 1 and blue 2.
  ILevelConfig _config{.EmptyColor = kBlack, .ShapeColors = {{kRed.ToColor()}, {kGreen.ToColor()}, {kBlue.ToColor()}}};
};

TEST_F(LevelServiceTest, ReadsRowsFromTheBottomAndOrdersShapesByColumn) {
  _config.LevelTextures = {Save("a.png", Draw({{kGreen, kEmpty, kDarkRed}, {kPlain, kRed, kRed}}))};
  const LevelService service(_config);

  const LevelData level = LevelService::GetLevelDataForLevel(0, false);
  // The lower row fills (0, 0) to (2, 0). In the upper row the empty pixel leaves out (1, 1).
  EXPECT_EQ(level.LevelTiles, (CellSet{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}));
  // Green comes before red despite its higher index, because it starts in column 0 and red in
  // column 1.
  EXPECT_EQ(level.Shapes, (Shapes{{1, {{0, 1}}}, {0, {{1, 0}, {2, 0}}}}));
  EXPECT_EQ(level.SolvedShapes, (Shapes{{0, {{2, 1}}}}));
}

TEST_F(LevelServiceTest, ForgivesColoursThatAreSlightlyOffAndIgnoresAlpha) {
  // A channel may be off by 25 but not by 26. So 230, 25, 25 is still red, while 229, 0, 0 is a
  // plain cell; 25, 25, 25 is still empty, while 0, 0, 26 is a cell.
  const Bitmap image = Draw({{{230, 25, 25, 9}, {229, 0, 0, 255}, {25, 25, 25, 0}, {0, 0, 26, 255}}});
  const LevelData level = ReadLevelPixels(image, kBlack, _config.ShapeColors);
  EXPECT_EQ(level.LevelTiles, (CellSet{{0, 0}, {1, 0}, {3, 0}}));
  EXPECT_EQ(level.Shapes, (Shapes{{0, {{0, 0}}}}));
}

TEST_F(LevelServiceTest, KeepsTheLastColourForLateAndDailyLevelsAndWrapsTheIndex) {
  const auto twoColors = Save("two.png", Draw({{kRed, kBlue}}));
  _config.LevelTextures = {twoColors};
  _config.DailyLevelTextures = {Save("one.png", Draw({{kBlue}})), twoColors};
  const LevelService service(_config);
  EXPECT_EQ(LevelService::LevelCount(), 1);
  EXPECT_EQ(LevelService::DailyLevelCount(), 2);

  // Blue, the last colour, is held back up to regular index 149, which leaves the red shape and
  // two colours; from 150 and in daily levels it counts. The index wraps around the list: daily
  // level 3 of 2 textures is 3 % 2 = 1, the two-coloured picture.
  const struct {
    int Level;
    bool IsDaily;
    std::size_t ShapeCount;
    int MaxColors;
  } cases[] = {{149, false, 1, 2}, {150, false, 2, 3}, {0, true, 1, 3}, {3, true, 2, 3}};
  for (const auto& [index, isDaily, shapeCount, maxColors] : cases) {
    const LevelData level = LevelService::GetLevelDataForLevel(index, isDaily);
    EXPECT_EQ(level.Shapes.size(), shapeCount) << index;
    EXPECT_EQ(level.MaxColors, maxColors) << index;
  }
  EXPECT_THROW(LevelService::GetLevelDataForLevel(-1, false), std::out_of_range);
}

TEST_F(LevelServiceTest, NamesTheFileThatCannotBePlayed) {
  const auto cutOff = Save("cut.png", Draw({{kRed, kPlain}}));
  // Forty bytes keep the PNG signature and header, 33 bytes together, but no complete pixel data.
  std::filesystem::resize_file(cutOff, 40);
  // A solution mark does not count as a shape, so the picture with only plain and dark red cells
  // is refused.
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {_folder.Path() / "missing.png", "cannot be read"},
      {_folder.Write("text.png", "This is long enough for a header, but no picture"), "cannot be read"},
      {cutOff, "cannot be read"},
      {Save("blank.png", Draw({{kEmpty}})), "no cell"},
      {Save("plain.png", Draw({{kPlain, kDarkRed}})), "no shape"},
      {Save("wide.png", Bitmap({kMaxLevelImageSide + 1, 1}, kRed)), "larger"},
      {Save("tall.png", Bitmap({1, 70000}, kRed)), "larger"},
  };
  for (const auto& [file, reason] : cases) {
    EXPECT_THAT([&] { ReadLevelImage(file, kBlack, _config.ShapeColors); },
                ThrowsMessage<LevelImageError>(AllOf(HasSubstr(file.string()), HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace tessaro
