/*
 * Lets a random monkey loose on the game from several outsets and checks after each action that no
 * error was raised. After every round an autoplayer must still reach a playable board and win it,
 * or find the screen that asks for a restart. Rounds build on each other: progress is reset every
 * twelfth round and the game launched anew at least every third.
 */
#include "autoplay/monkey.h"

#include <cstdlib>

#include "autoplay/autoplayer.h"
#include "engine/storage/preferences.h"
#include "journey.h"

namespace tessaro {
namespace {

constexpr int kActionsPerRound = 250;

struct Outset {
  const char* Name;
  int CompletedLevels;
  const char* Country;
  AdsMode Ads;
};

// GoogleTest finds this by argument type, and PrintToStringParamName uses it to name the tests, so
// each Name must be unique and made of letters, digits or underscores.
void PrintTo(const Outset& outset, std::ostream* stream) { *stream << outset.Name; }

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atoi(text) : fallback;
}

/// A long run: MONKEY_ACTIONS=170000 MONKEY_SEED=7 ./test -R Monkey
class MonkeyTest : public Journey, public testing::WithParamInterface<Outset> {
 protected:
  void Install() {
    Quit();
    Save([](Preferences& preferences) { preferences.DeleteAll(); });
    if (GetParam().CompletedLevels == 0) return;
    SaveCompletedLevels(GetParam().CompletedLevels);
    Save([](Preferences& preferences) {
      preferences.SetInt("Money", 1500);
      // The division drops the remainder: 17 completed levels give day 2, 193 give 46 and 238 give
      // 57.
      preferences.SetInt("DailyLevelDay", GetParam().CompletedLevels / 4 - 2);
    });
  }

  static bool AsksForRestart(const Snapshot& state) { return std::ranges::count(state.Screens, "GdprRestartGame") > 0; }
};

TEST_P(MonkeyTest, RaisesNoErrorAndCanAlwaysGetBackToALevel) {
  constexpr int kRoundsPerInstall = 12;
  _options.Launch.Device.Country = GetParam().Country;
  _options.Launch.Ads = GetParam().Ads;
  // The default of 3000 actions makes 12 rounds, which is one install; 170000 make 680 rounds.
  const int rounds = FromEnvironment("MONKEY_ACTIONS", 3000) / kActionsPerRound;

  for (int round = 0; round < rounds; ++round) {
    // Seed 7 gives 700005 in round 5, so runs with different seeds share no round seed below
    // 100000 rounds.
    _options.Seed = FromEnvironment("MONKEY_SEED", 1) * 100'000 + round;
    SCOPED_TRACE(fmt::format("round {}", round));
    if (round % kRoundsPerInstall == 0) Install();
    // Install quits the game, and its rounds, multiples of 12, are also multiples of 3. The first
    // condition is then true, so State() is not asked while no game is running.
    if (round % 3 == 0 || AsksForRestart(State())) Launch();

    Monkey monkey(Game(), static_cast<int>(_options.Seed));
    for (int action = 0; action < kActionsPerRound; ++action) {
      monkey.Act();
      ASSERT_EQ(Game().ErrorCount(), 0) << Game().LastError() << "\n" << State().Describe();
    }
    ASSERT_GE(State().Money.value_or(0), 0);

    Wait(3);
    const auto isPlayable = [](const Snapshot& state) {
      return AsksForRestart(state) || Autoplayer::IsOnPlayableBoard(state);
    };
    // No board can be reached from the restart screen, so it counts as an end here, and the next
    // round launches the game again.
    ASSERT_NO_THROW(Autoplayer(Game()).PlayUntil(isPlayable));
    // A board that only looks playable, under something that takes the touches, would never be won.
    const auto isWon = [](const Snapshot& state) { return AsksForRestart(state) || state.Complete; };
    ASSERT_NO_THROW(Autoplayer(Game()).PlayUntil(isWon));
  }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest,
                         testing::Values(Outset{"Fresh", 0, "US", AdsMode::Ok},
                                         Outset{"FreshWithConsentAndNoAds", 0, "DE", AdsMode::None},
                                         Outset{"FreshWithBrokenAds", 0, "US", AdsMode::Broken},
                                         Outset{"Midway", 17, "DE", AdsMode::Ok},
                                         Outset{"BeforeTheLastTierWithNoAds", 193, "US", AdsMode::None},
                                         Outset{"NearTheEndWithBrokenAds", 238, "US", AdsMode::Broken}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tessaro
