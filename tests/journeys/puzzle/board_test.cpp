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
