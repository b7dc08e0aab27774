/*
 * Checks how level pictures are read, by writing small palette images over the drawn level and
 * requesting it while the game runs. Odd but valid pictures must play normally, and one that is
 * covered from the start must be won once. Pictures that cannot be played must raise an error with
 * the file's path and a reason, and leave the earlier level in play.
 */
#include <SDL_image.h>

#include "engine/scene/screen.h"
#include "puzzle/flow/level_requests.h"
#include "puzzle_journey.h"

namespace tessaro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using LevelImages = PuzzleJourney;

/// Each digit of the rows is an index into the palette.
void SavePalettePng(const std::filesystem::path& file, const std::vector<std::string>& rows) {
  const SDL_Color palette[] = {{12, 0, 9, 255}, {240, 15, 10, 255}, {90, 140, 200, 255}};
  const Vec2Int size(rows[0].size(), rows.size());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_SetPaletteColors(surface->format->palette, palette, 0, std::size(palette));
  for (int y = 0; y < size.y; ++y) {
    // SDL may pad each row, so rows are stepped by pitch and not by width.
    auto* pixels = static_cast<char*>(surface->pixels) + y * surface->pitch;
    std::ranges::transform(rows[y], pixels, [](char digit) { return static_cast<char>(digit - '0'); });
  }
  EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
  SDL_FreeSurface(surface);
}

TEST_F(LevelImages, WithAPaletteAMarginColoursSlightlyOffAndAShapeInPiecesPlayByTheRules) {
  SavePalettePng(DrawnLevelFile(), {"000000000", "001012020", "002022020", "000000000"});
  StartOnLevel(kDrawnLevel);
  // The second row of text is y = 2 here. The two pieces have one colour and form one shape
  // although they do not touch.
  EXPECT_THAT(State().Shapes, ElementsAre(CellSet{{2, 2}, {4, 2}}));
  // Columns 2 to 7 hold cells, with two blank columns on the left and one on the right, so
  // centring the whole picture would put this off the middle.
  const float middle = (Game().CellOnScreen({2, 2}).x + Game().CellOnScreen({7, 2}).x) / 2;
  EXPECT_NEAR(middle, Screen::Instance().Size().x / 2.0, 1) << "The margin does not count";

  // The fold mirrors about the edge between columns 4 and 5: 4 lands on 5 and 2 on 7. Folding down
  // then covers the row y = 1.
  Game().Swipe({2, 2}, Right);
  Game().Swipe({7, 2}, Down);
  Wait(1);
  EXPECT_TRUE(State().Complete);
}

TEST_F(LevelImages, ThatAreCoveredFromTheStartAreWonOnce) {
  StartOnLevel(kDrawnLevel + 1);
  SavePalettePng(DrawnLevelFile(), {"11"});
  RequestLevel(Contexts::sharedInstance(), kDrawnLevel);
  Wait(4);
  EXPECT_THAT(State().Popups, ElementsAre("LevelCompletePopup"));
}

TEST_F(LevelImages, ThatCannotBePlayedAreNamedAndLeaveTheBoardBeforeInPlay) {
  // A driver of its own, since a journey allows no error.
  Driver game(_options);
  game.Wait(3);
  const auto expectError = [&](const std::string& reason) {
    RequestLevel(Contexts::sharedInstance(), kDrawnLevel);
    game.Wait(1);
    EXPECT_THAT(game.LastError(), AllOf(HasSubstr(DrawnLevelFile().string()), HasSubstr(reason)));
    EXPECT_EQ(game.State().Level, 0);
  };

  SavePalettePng(DrawnLevelFile(), {"00"});
  expectError("no cell");
  SavePalettePng(DrawnLevelFile(), {"22"});
  expectError("no shape");
  // Cuts the PNG off inside its header.
  std::filesystem::resize_file(DrawnLevelFile(), 30);
  expectError("cannot be read");

  // Level 0 must still take a swipe after three failed requests, and the swipe must add no error.
  game.Swipe({0, 1}, Right);
  EXPECT_THAT(game.State().Shapes, ElementsAre(CellSet{{0, 1}, {1, 1}}));
  EXPECT_EQ(game.ErrorCount(), 3);
}

}  // namespace
}  // namespace tessaro
