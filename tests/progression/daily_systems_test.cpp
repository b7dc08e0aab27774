/*
 * Runs the session and daily level systems without the whole game, at clock times set by the
 * tests. A launch sets the clock, restarts the state and adds the systems anew, while stored
 * values carry over from one launch to the next. Winning is shortened to placing the finished
 * picture, and the tests then read which daily level is on offer.
 */
#include "app/shell_fixture.h"
#include "progression/daily/daily_levels_feature.h"
#include "progression/session/game_session_feature.h"
#include "puzzle/levels/level_service.h"
#include "services/tracking/tracking_service.h"

namespace tessaro {
namespace {

using testing::ElementsAre;

class DailySystemsTest : public ShellFixture {
 protected:
  DailySystemsTest() {
    _config.Level.DailyLevelTextures.assign(3, _config.Level.LevelTextures.front());
    _config.Game.DailyLevelMax = 2;
    // Created after the three daily textures are in place, so that the service is given the
    // finished config.
    _levels.emplace(_config.Level);
    LaunchAt("01/29/2026 10:00:00");
  }

  void LaunchAt(std::string_view time) {
    // The clock comes first, as the systems added below look at the time while they start.
    SetClock(time);
    Restart();
    _tracking.emplace(State(), Trackers());
    AddSystems<GameSessionFeature, DailyLevelsFeature, GameCleanupSystems>();
    RunFrames();
  }

  /// Starts a daily level and covers its picture.
  void Win(int level) {
    // Clears the popups of an earlier win, so that those open afterwards belong to this one.
    for (const GameEntity popup : Game().GetGroup(GameMatcher::Modal()).GetEntities()) popup.Destroy();
    const InputEntity request = State().input().CreateEntity();
    request.AddStartLevel(level);
    request.isDailyLevel(true);
    RunFrames(2);
    // Makes sure that the completion of the level before has been reset and cannot pass for this
    // win.
    ASSERT_FALSE(Game().isLevelComplete());
    // Gives the single shape all the tiles of the level at once, so no folds are needed.
    Game().GetGroup(GameMatcher::Shape()).GetSingleEntity().ReplaceShape(Game().levelShape().Tiles);
    Wait(1.1F);
  }

  static std::optional<int> Offer() {
    return Game().hasNewDailyLevel() ? std::optional(Game().newDailyLevel().Value) : std::nullopt;
  }

  std::optional<LevelService> _levels;
  std::optional<TrackingService> _tracking;
};

TEST_F(DailySystemsTest, NothingIsOfferedInTheFirstRunAndTheFirstLevelInTheSecond) {
  // The day changes while the first run is still going, which is not enough for an offer; it takes
  // another launch.
  SetClock("01/30/2026 10:00:00");
  PauseAndResume();
  EXPECT_EQ(Offer(), std::nullopt);

  LaunchAt("01/30/2026 10:01:00");
  EXPECT_EQ(Offer(), 0);
}

TEST_F(DailySystemsTest, ANewDayIsALaterTimeWithAnotherDayOfTheMonth) {
  Store().SetInt("DailyLevelDay", 0);
  Store().SetString("LastLogInDate", "01/30/2026 22:00:00");
  // All cases are measured against the stored evening of 01/30. 01/29 is another day but earlier,
  // and 03/30 is later but again a 30th, so neither brings an offer. The offer is 1 because the
  // stored level is 0.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"01/30/2026 23:59:59", std::nullopt}, {"01/31/2026 00:00:00", 1}, {"01/29/2026 23:00:00", std::nullopt},
      {"03/30/2026 10:00:00", std::nullopt}, {"03/01/2026 10:00:00", 1},
  };
  for (const auto& [time, offer] : cases) {
    LaunchAt(time);
    EXPECT_EQ(Offer(), offer) << time;
  }
}

TEST_F(DailySystemsTest, TwoLevelsADayAreAllowedUntilTheLastOne) {
  LaunchAt("01/30/2026 10:00:00");
  Win(0);
  EXPECT_THAT(OpenViews(GameMatcher::Modal()), ElementsAre("DailyLevelCompletePopup"));
  EXPECT_EQ(Game().availableDailyLevel().Value, 1);
  Win(1);
  PauseAndResume();
  EXPECT_FALSE(Game().hasAvailableDailyLevel());
  EXPECT_EQ(Offer(), std::nullopt);

  // Replays a level already won, on the same day and before the clock moves on.
  Win(0);
  SetClock("01/31/2026 10:00:00");
  PauseAndResume();
  EXPECT_EQ(Offer(), 2) << "a replay must not turn the record back";

  Win(2);
  EXPECT_THAT(OpenViews(GameMatcher::Modal()), ElementsAre("AllDailyLevelCompletePopup"));
  // A new day brings nothing more, since level 2 was the last of the three.
  LaunchAt("02/01/2026 10:00:00");
  EXPECT_EQ(Offer(), std::nullopt);
}

}  // namespace
}  // namespace tessaro
