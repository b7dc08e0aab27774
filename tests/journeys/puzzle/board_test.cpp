/*
 * Checks what the board shows: hints, camera shake, tile animations, the wave after a win, and its
 * place among the buttons. The tests draw a small board, swipe on it and look at the scene after
 * set times, so they depend on the lengths of the animations. Cells count from the bottom left,
 * while screen positions grow downwards.
 */
#include "puzzle/board/shape_view.h"
#include "puzzle/flow/level_requests.h"
#include "puzzle_journey.h"

namespace tessaro {
namespace {

using TheBoard = PuzzleJourney;

// Row 0 is the top, so the shape starts at cell {0, size.y - 1}, and the rest of the rectangle is
// left to cover.
std::vector<std::string> OneCellInTheCorner(Vec2Int size) {
  std::vector<std::string> rows(size.y, std::string(size.x, '#'));
  rows[0][0] = 'A';
  return rows;
}

TEST_F(TheBoard, ShowsAnEarnedHintOnceThroughRetriesAndForgetsItOnReturn) {
  StartOnBoard({"Aaaa", ".Bb."});
  EXPECT_EQ(CountObjects("Cover"), 4 + 2);
  Tap("HintButton");
  WatchAd();
  Wait(2);
  EXPECT_EQ(CountObjects("Hint"), 4);

  const auto hintsOn = [&](int level) {
    RequestLevel(Contexts::sharedInstance(), level);
    Wait(1);
    return CountObjects("Hint");
  };
  // Asking for the same level again is a retry: it keeps the hint and must replace entities, not
  // add to them. Visiting the next level is what makes the hint go.
  const int entities = State().Entities;
  EXPECT_EQ(hintsOn(kDrawnLevel), 4);
  EXPECT_EQ(State().Entities, entities);
  EXPECT_EQ(hintsOn(kDrawnLevel + 1), 0);
  EXPECT_EQ(hintsOn(kDrawnLevel), 0);
}

TEST_F(TheBoard, StandsWhereItWasFittedAfterAShakeThatOutlastsItsLevel) {
  StartOnBoard({"Aaaa"});
  const Vec2 restingPlace = Game().CellOnScreen({0, 0});
  Game().Swipe({0, 0}, Right);
  // Steps one frame at a time, for a second at most, to stop as soon as the shake has moved the
  // camera. The level is then requested in the middle of the shake.
  for (int frame = 0; frame < Driver::kFramesPerSecond && Game().CellOnScreen({0, 0}) == restingPlace; ++frame) {
    Game().RunFrames(1);
  }
  ASSERT_NE(Game().CellOnScreen({0, 0}), restingPlace) << "The landing shakes the camera";

  RequestLevel(Contexts::sharedInstance(), kDrawnLevel);
  Wait(1);
  EXPECT_EQ(Game().CellOnScreen({0, 0}), restingPlace);
}

TEST_F(TheBoard, ShowsATileWhenItsFlapHasLandedAndFlashesAShapeThatIsStuck) {
  // After the fold the shape fills cells 0 and 1. Folding right again would need cells 2 and 3,
  // and there is no cell 3, so the shape is stuck with one cell uncovered.
  StartOnBoard({"Aa#"});
  Game().Swipe({0, 0}, Right);
  const ShapeTileView& tile = *FirstShape().Tiles().at({1, 0});
  const Color color = tile.Renderer().GetColor();
  EXPECT_FALSE(tile.Renderer().IsEnabled());

  Wait(0.55);
  EXPECT_TRUE(tile.Renderer().IsEnabled());
  EXPECT_TRUE(tile.ParticleSystem().IsEnabled()) << "the dust";
  EXPECT_EQ(tile.Renderer().GetColor(), color);
  // The flash is looked for at 0.8 s after the swipe, and must be over at 1.4 s.
  Wait(0.25);
  EXPECT_GT(tile.Renderer().GetColor().B, color.B);
  Wait(0.6);
  EXPECT_EQ(tile.Renderer().GetColor(), color);
}

TEST_F(TheBoard, SendsAWaveFromLeftToRightWhenItIsWon) {
  StartOnBoard({"AAaa"});
  Game().Swipe({0, 0}, Right);
  const auto depthAt = [](int x) { return FirstShape().Tiles().at({x, 0})->Depth(); };
  // At 0.85 s the left tile has moved and the right one has not, hence the exact comparison. Once
  // the wave has passed, rounding may remain, so the last check is approximate.
  Wait(0.85);
  EXPECT_LT(depthAt(0), kBoardDepth);
  EXPECT_EQ(depthAt(3), kBoardDepth);
  Wait(0.3);
  EXPECT_LT(depthAt(3), kBoardDepth);
  Wait(1);
  for (int x = 0; x < 4; ++x) EXPECT_FLOAT_EQ(depthAt(x), kBoardDepth);
}

TEST_F(TheBoard, KeepsClearOfTheButtonsAndTheScreensEdges) {
  constexpr float kClearance = 8;
  const std::pair<Vec2Int, Insets> screens[] = {{{540, 960}, {}},
                                                {{432, 1008}, {.Top = 50, .Bottom = 24}},
                                                {{540, 960}, {.Top = 50, .Bottom = 24}},
                                                {{768, 1024}, {}}};
  for (const auto& [screen, safeArea] : screens) {
    for (const Vec2Int size : {Vec2Int(4, 7), Vec2Int(10, 12), Vec2Int(32, 32)}) {
      SCOPED_TRACE(fmt::format("{} x {} cells on {} x {}", size.x, size.y, screen.x, screen.y));
      Quit();
      _options.Launch.Size = screen;
      _options.Launch.Device.SafeArea = safeArea;
      StartOnBoard(OneCellInTheCorner(size));
      // The middle between two diagonal neighbours is the corner they share. For 4 x 7 cells these
      // are {-1, 7}, just outside the board, and {0, 6}, its top left cell.
      const Vec2 topLeft = (Game().CellOnScreen({-1, size.y}) + Game().CellOnScreen({0, size.y - 1})) / 2.0F;
      const float bottom = (Game().CellOnScreen({0, -1}).y + Game().CellOnScreen({0, 0}).y) / 2;
      EXPECT_GT(topLeft.x, kClearance);
      ASSERT_TRUE(HasButton("HintButton"));
      for (const VisibleButton& button : State().Buttons) {
        const Vec2 center = button.Center;
        const float reach = Vec2(button.Size).y / 2 + kClearance;
        // A button must lie wholly above or below the board; half its height plus the clearance is
        // kept free around its centre.
        EXPECT_TRUE(center.y + reach < topLeft.y || center.y - reach > bottom) << button.Name;
      }
    }
  }
}

TEST_F(TheBoard, OfThirtyTwoSquareCanBeWon) {
  StartOnBoard(OneCellInTheCorner({32, 32}));
  // Each pass doubles the width and then the height, and 2 to the power of 5 is 32. The top left
  // cell {0, 31} stays in the shape, so each swipe can start there.
  for (int doubling = 0; doubling < 5; ++doubling) {
    Game().Swipe({0, 31}, Right);
    Game().Swipe({0, 31}, Down);
  }
  Wait(1);
  EXPECT_TRUE(State().Complete);
}

}  // namespace
}  // namespace tessaro
