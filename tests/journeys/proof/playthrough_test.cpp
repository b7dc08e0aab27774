/*
 * Plays the whole game through, once over the regular levels and once over the daily ones. The
 * first test also compares how many objects, tweens and entities are alive on two visits to the
 * same level, then starts again to see that progress and money were kept. The second moves the
 * clock on by a day after each daily level.
 */
#include "autoplay/autoplayer.h"
#include "journey.h"

namespace tessaro {
namespace {

using testing::ElementsAre;

constexpr int kLevels = 240;
constexpr int kDailyLevels = 60;
constexpr double kDay = 24 * 3600;

class Playthrough : public Journey {
 protected:
  void PlayUntil(const Autoplayer::Goal& goal) { Autoplayer(Game()).PlayUntil(goal); }

  // Waits for this popup alone; with a second one open the goal is not met.
  void PlayUntilPopup(const std::string& name) {
    PlayUntil([&](const Snapshot& state) { return state.Popups == std::vector{name}; });
  }

  /// What is alive with the first level at rest, so that two visits can be compared.
  std::array<int, 3> CensusOnFirstLevel() {
    for (const char* button : {"PauseButton", "LevelsButton", "Tier0", "Level0"}) Tap(button);
    WaitForLevel(0);
    // Tweens still running from the level's start would make two counts differ without a leak.
    Wait(3);
    const Snapshot state = State();
    return {state.Objects, state.Tweens, state.Entities};
  }
};

TEST_F(Playthrough, EveryLevelFromAFreshInstallAndNothingPilesUp) {
  Start();
  PlayUntilPopup("AllLevelsCompletePopup");
  EXPECT_EQ(State().Completed, kLevels);
  EXPECT_EQ(State().Level, kLevels - 1);
  PlayUntil(Autoplayer::IsOnPlayableBoard);
  EXPECT_EQ(State().Level, 0);

  // By now every pool is as full as it gets, so whatever another sixty levels add has leaked.
  const std::array before = CensusOnFirstLevel();
  // Play goes on from Level5 to level 65, which makes the 65 - 5 = 60 levels.
  for (const char* button : {"PauseButton", "LevelsButton", "Tier1", "Level5"}) Tap(button);
  PlayUntil([](const Snapshot& state) { return state.Level == 65 && Autoplayer::IsOnPlayableBoard(state); });
  const std::array after = CensusOnFirstLevel();
  EXPECT_EQ(after[0], before[0]) << "objects";
  EXPECT_EQ(after[1], before[1]) << "tweens";
  EXPECT_EQ(after[2], before[2]) << "entities";

  const std::optional<int> money = State().Money;
  Start();
  EXPECT_EQ(State().Completed, kLevels);
  EXPECT_EQ(State().Money, money);
}

TEST_F(Playthrough, EveryDailyLevelADayAtATime) {
  SaveCompletedLevels(5);
  Start();
  for (int day = 0; day < kDailyLevels; ++day) {
    PlayUntil([](const Snapshot& state) { return state.Popups.empty() && state.FindButton("DailyLevelsButton"); });
    Tap("DailyLevelsButton");
    WaitForLevel(day, true);
    // Days count from 0, so day 59 is the last and brings the other popup.
    PlayUntilPopup(day + 1 < kDailyLevels ? "DailyLevelCompletePopup" : "AllDailyLevelCompletePopup");
    // Holds the index of the day just completed, not the number of days: "0" after the first.
    ASSERT_EQ(Stored("DailyLevelDay"), std::to_string(day));
    Tap("BackToRegularGameButton");

    StayAway(kDay);
    Wait(1);
  }

  PlayUntil([](const Snapshot& state) { return state.Popups.empty(); });
  Tap("DailyLevelsButton");
  EXPECT_THAT(State().Screens, ElementsAre("MainMenu", "DailyLevelSelectorScreen")) << "there is none left to offer";
  // Daily levels leave the count of regular ones as it was saved at the start.
  EXPECT_EQ(State().Completed, 5);
}

}  // namespace
}  // namespace tessaro
