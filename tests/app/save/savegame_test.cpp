/*
 * Checks what `SavegameService` keeps and how it reads a store that holds nonsense. The tests
 * write through the service and look into `Store()`, or the other way round, so that the stored
 * format itself is pinned down. `Restart` stands for closing and reopening the game.
 */
#include <climits>

#include "app/save/savegame_service.h"
#include "app/shell_fixture.h"

namespace tessaro {
namespace {

class SavegameTest : public ShellFixture {
 protected:
  SavegameService& _savegame = SavegameService::Instance();
};

TEST_F(SavegameTest, AFreshGameHasItsDefaults) {
  EXPECT_EQ(_savegame.CurrentDailyLevel(), -1);
  EXPECT_EQ(_savegame.HighestLevel(), 0);
  EXPECT_EQ(_savegame.UndoCount(), _config.Game.UndoRefillCount);
  EXPECT_TRUE(_savegame.IsFirstSession());
  EXPECT_FALSE(_savegame.TutorialComplete());
}

TEST_F(SavegameTest, ProgressIsKeptUnderTheKeysThatSavedGamesUse) {
  _savegame.SetLevelComplete(7);
  _savegame.SetMoneyClaimedForLevel(12);
  _savegame.SetHintEnable(0, true);
  _savegame.SetHintEnable(3, false);
  _savegame.SetTutorialComplete(true);
  _savegame.SetLevelUnlockSeen(true);
  Restart();

  // These spellings, odd ones included, are the format of existing saves; correcting one would
  // lose the progress stored under it.
  for (const char* key :
       {"LevelCompelte7", "MoneyClaimedLevel12", "ActiveHintForLevel_0", "TutorialComplete", "LevelUnlockSeen"}) {
    EXPECT_EQ(Store().FindInt(key), 1) << key;
  }
  // Switching a hint off stores a 0 and does not remove the key.
  EXPECT_EQ(Store().FindInt("ActiveHintForLevel_3"), 0);
  EXPECT_TRUE(_savegame.IsLevelComplete(7));
  EXPECT_FALSE(_savegame.IsLevelComplete(70));
}

TEST_F(SavegameTest, OddValuesAreReadWithinTheirRange) {
  // The run points at this configuration, so the shorter lists count at once: levels range from 0
  // to 10, daily levels from -1 to 3.
  _config.Level.LevelTextures.resize(10);
  _config.Level.DailyLevelTextures.resize(4);
  const auto storeEverywhere = [](int value) {
    for (const char* key : {"HighestLevel", "DailyLevelDay", "UndoCount", "FirstSession", "TutorialComplete"}) {
      Store().SetInt(key, value);
    }
  };

  storeEverywhere(INT_MAX);
  EXPECT_EQ(_savegame.HighestLevel(), 10);
  EXPECT_EQ(_savegame.CurrentDailyLevel(), 3);
  EXPECT_FALSE(_savegame.IsFirstSession());
  EXPECT_TRUE(_savegame.TutorialComplete());

  storeEverywhere(INT_MIN);
  EXPECT_EQ(_savegame.HighestLevel(), 0);
  EXPECT_EQ(_savegame.CurrentDailyLevel(), -1);
  EXPECT_EQ(_savegame.UndoCount(), 0);
}

TEST_F(SavegameTest, AnUnreadableDailyDateBecomesYesterday) {
  SetClock("01/01/2027 08:07:12");
  // Some of these look like dates but have a day, hour, month or separator that cannot be.
  for (const char* text : {"", "yesterday", "02/30/2026 08:00:00", "12/18/2026 24:00:00", "12-18-2026 08:07:12",
                           "01/01/0000 00:00:00", "-1/18/2026 08:07:12", "12/31/9999 99:99:99"}) {
    Store().SetString("LastLogInDate", text);
    EXPECT_EQ(_savegame.LastDailyLevelCompleteDate(), _clock.Time - std::chrono::days(1)) << text;
    // Reading also repairs the store: the day before 01/01/2027 is written back as 12/31/2026.
    EXPECT_EQ(Store().GetString("LastLogInDate"), "12/31/2026 08:07:12") << text;
  }

  // The text holds whole seconds, so 999 milliseconds are dropped and not rounded up.
  _savegame.SetLastDailyLevelCompleteDate(_clock.Time + std::chrono::milliseconds(999));
  EXPECT_EQ(_savegame.LastDailyLevelCompleteDate(), _clock.Time);
}

}  // namespace
}  // namespace tessaro
