#include "puzzle/board/shape_view.h"
#include "puzzle/flow/level_requests.h"
#include "puzzle_journey.h"

namespace tessaro {
namespace {

using TheBoard = PuzzleJourney;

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
  for (int frame = 0; frame < Driver::kFramesPerSecond && Game().CellOnScreen({0, 0}) == restingPlace; ++frame) {
    Game().RunFrames(1);
  }
  ASSERT_NE(Game().CellOnScreen({0, 0}), restingPlace) << "The landing shakes the camera";

  RequestLevel(Contexts::sharedInstance(), kDrawnLevel);
  Wait(1);
  EXPECT_EQ(Game().CellOnScreen({0, 0}), restingPlace);
}

TEST_F(TheBoard, ShowsATileWhenItsFlapHasLandedAndFlashesAShapeThatIsStuck) {
  StartOnBoard({"Aa#"});
  Game().Swipe({0, 0}, Right);
  const ShapeTileView& tile = *FirstShape().Tiles().at({1, 0});
  const Color color = tile.Renderer().GetColor();
  EXPECT_FALSE(tile.Renderer().IsEnabled());

  Wait(0.55);
  EXPECT_TRUE(tile.Renderer().IsEnabled());
  EXPECT_TRUE(tile.ParticleSystem().IsEnabled()) << "the dust";
  EXPECT_EQ(tile.Renderer().GetColor(), color);
  Wait(0.25);
  EXPECT_GT(tile.Renderer().GetColor().B, color.B);
  Wait(0.6);
  EXPECT_EQ(tile.Renderer().GetColor(), color);
}

TEST_F(TheBoard, SendsAWaveFromLeftToRightWhenItIsWon) {
  StartOnBoard({"AAaa"});
  Game().Swipe({0, 0}, Right);
  const auto depthAt = [](int x) { return FirstShape().Tiles().at({x, 0})->Depth(); };
  Wait(0.85);
  EXPECT_LT(depthAt(0), kBoardDepth);
  EXPECT_EQ(depthAt(3), kBoardDepth);
  Wait(0.3);
  EXPECT_LT(depthAt(3), kBoardDepth);
  Wait(1);
  for (int x = 0; x < 4; ++x) EXPECT_FLOAT_EQ(depthAt(x), kBoardDepth);
}

TEST_F(TheBoard, OfThirtyTwoSquareKeepsClearOfTheButtonsAndCanBeWon) {
  _options.Launch.Size = Vec2Int(768, 1024);
  std::vector<std::string> rows(32, std::string(32, 'a'));
  rows[0][0] = 'A';
  StartOnBoard(rows);
  const Vec2 topLeft = Game().CellOnScreen({-1, 32});
  const Vec2 bottomRight = Game().CellOnScreen({32, -1});
  EXPECT_GT(topLeft.x, 0);
  for (const VisibleButton& button : State().Buttons) {
    const int half = button.Size.y / 2;
    EXPECT_TRUE(button.Center.y + half < topLeft.y || button.Center.y - half > bottomRight.y) << button.Name;
  }

  for (int doubling = 0; doubling < 5; ++doubling) {
    Game().Swipe({0, 31}, Right);
    Game().Swipe({0, 31}, Down);
  }
  Wait(1);
  EXPECT_TRUE(State().Complete);
}

}  // namespace
}  // namespace tessaro
