/*
 * Kills the game at random moments and checks that what it had stored still adds up. A forked
 * child plays levels and buys themes until the parent ends it with SIGKILL; the parent then opens
 * the same save and compares levels, money and themes. The child reports the levels it saw
 * completed through shared memory, which outlives it. The parent closes its own game before it
 * forks again, so the two do not share an open database.
 */
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/config/game_config.h"
#include "app/config/theme/theme_config.h"
#include "app/random/random_service.h"
#include "autoplay/autoplayer.h"
#include "engine/storage/preferences.h"
#include "entity_model/contexts.h"
#include "journey.h"
#include "support/asset_copy.h"

namespace tessaro {
namespace {

constexpr int kKills = 30;
constexpr int kFirstLevel = 5;
constexpr int kSavings = 700;

/// Plays in a process of its own, which is killed without warning.
class SuddenDeath : public Journey {
 protected:
  ~SuddenDeath() override { munmap(_seenCompleted, sizeof(int)); }

  // Runs in the child. _exit keeps it from returning into the test runner or running its exit
  // handlers, and such an ordinary exit makes the parent's check for SIGKILL fail.
  [[noreturn]] void PlayForEver() {
    try {
      Launch();
      for (;;) {
        PlayOneLevel();
        BuyThemeIfAffordable();
      }
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      _exit(EXIT_FAILURE);
    }
  }

  void PlayOneLevel() {
    Autoplayer player(Game());
    player.PlayUntil(Autoplayer::IsOnPlayableBoard);
    player.PlayUntil([](const Snapshot& state) { return state.Complete; });
    *_seenCompleted = *State().Completed;
    player.PlayUntil(Autoplayer::IsOnPlayableBoard);
  }

  void BuyThemeIfAffordable() {
    if (!Contexts::sharedInstance().game().isCanPurchaseTheme()) return;
    for (const char* button : {"PauseButton", "SkinsButton", "UnlockRandomButton"}) Tap(button);
    Wait(4);
  }

  void PlayAndKill(std::chrono::microseconds lifetime) {
    const pid_t child = fork();
    if (child == 0) PlayForEver();
    std::this_thread::sleep_for(lifetime);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
  }

  /// Levels are played in order, so the level gives the number completed, and that gives the amount. Once all are
  /// complete, play goes on from the first, whose rewards were never claimed, with every level complete.
  int MoneyMarkedAsClaimed() {
    // With completed = 7, level 5 adds rewards[6 % size] and level 6 adds rewards[7 % size], if
    // marked. Levels 0 to 4 were saved as completed beforehand, so they use the full count.
    const std::vector<int>& rewards = Contexts::sharedInstance().config().game().LevelMoneyRewards;
    const int completed = *State().Completed;
    int sum = 0;
    for (int level = 0; level < completed; ++level) {
      const int completedThen = level < kFirstLevel ? completed : level + 1;
      if (Stored(fmt::format("MoneyClaimedLevel{}", level))) sum += rewards[completedThen % rewards.size()];
    }
    return sum;
  }

  static int MoneyThemesOwned() {
    return std::ranges::count_if(
        Contexts::sharedInstance().app().GetGroup(AppMatcher::ThemeUnlocked()).GetEntities(),
        [](AppEntity theme) { return theme.theme().Value->ThemeUnlockMode == ThemeUnlockMode::Money; });
  }

  // Shared anonymous memory starts at zero and stays common to both processes after the fork,
  // where a plain int would be copied.
  int* _seenCompleted = static_cast<int*>(
      mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, /*fd=*/-1, /*offset=*/0));
};

TEST_F(SuddenDeath, LosesNoLevelAndNeverSplitsARewardOrAPurchase) {
  // At one price, what was spent follows from the number of themes.
  const AssetCopy assets;
  assets.Set("config/game.toml", "ThemeCostIncrease = 0");
  _options.Launch.AssetsFolder = assets.Path();
  SaveCompletedLevels(kFirstLevel);
  Save([](Preferences& preferences) { preferences.SetInt("Money", kSavings); });

  RandomService random(1);
  int bought = 0;
  for (int kills = 0; kills < kKills || bought < 4; ++kills) {
    ASSERT_LT(kills, 20 * kKills) << "it never got as far as buying";
    // The limit on a child's life grows from 0.4 s by 10 ms per kill, to 0.7 s after thirty, so
    // later children can get further, up to a purchase.
    PlayAndKill(std::chrono::microseconds(random.Int(400'000 + 10'000 * kills)));
    Start();
    // One theme of this mode is owned without having been bought.
    bought = MoneyThemesOwned() - 1;
    const int spent = bought * Contexts::sharedInstance().config().game().BaseThemeCost;
    // More than was seen is allowed, since the kill may fall after the game stored a level and
    // before the child noted it.
    ASSERT_GE(State().Completed, *_seenCompleted);
    // A claim mark has to be stored together with its reward, and a theme together with its price.
    // A mark kept without its money, for example, would leave Money below this sum.
    ASSERT_EQ(State().Money, kSavings + MoneyMarkedAsClaimed() - spent);
    ASSERT_FALSE(std::filesystem::exists(_data.Path() / "preferences.db.damaged"));
    Quit();
  }
}

}  // namespace
}  // namespace tessaro
