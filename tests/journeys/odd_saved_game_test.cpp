/*
 * Starts the game on a saved game full of values it could not have written sensibly, and checks
 * that it comes up, replaces the unusable ones and keeps the rest.
 */
#include <climits>

#include "engine/storage/preferences.h"
#include "journey.h"

namespace tessaro {
namespace {

using OddSavedGame = Journey;

TEST_F(OddSavedGame, StartsAndKeepsWhatIsSound) {
  Save([](Preferences& saved) {
    saved.SetInt("FirstSession", 0);
    saved.SetInt("HighestLevel", INT_MAX);
    saved.SetInt("DailyLevelDay", INT_MAX);
    // A negative count has to come out as 0 undos.
    saved.SetInt("UndoCount", -3);
    saved.SetInt("Money", 70);
    saved.SetString("LastLogInDate", "the other day");
    saved.SetString("Tessaro.Theme.Id", "Retired");
    saved.SetString("Game.Theme.Unlocked", ",Retired, ");
    saved.SetString("LoginGifts.LastGift", "9223372036854775807");
  });

  Start();
  Wait(1);

  EXPECT_EQ(State().Money, 70);
  EXPECT_EQ(State().Undos, 0);
  EXPECT_EQ(State().Theme, "Default");
  EXPECT_THAT(State().Popups, testing::ElementsAre("LoginGiftPopup"));
  EXPECT_THAT(Stored("Game.Theme.Unlocked"), testing::Optional(testing::HasSubstr("Retired")));
  // The completed count must agree with the per-level keys: at a count of 3, the key for level 2
  // is set and the one for level 3 is absent.
  EXPECT_EQ(Stored("LevelCompelte" + std::to_string(State().Completed.value() - 1)), "1");
  EXPECT_EQ(Stored("LevelCompelte" + std::to_string(State().Completed.value())), std::nullopt);
}

}  // namespace
}  // namespace tessaro
