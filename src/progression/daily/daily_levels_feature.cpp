/*
 * Runs the cycle of the daily levels through components of the game context. An offer sets
 * `NewDailyLevel` and the allowance `AvailableDailyLevel`, and the start of a level clears
 * `DailyLevelComplete`. Completion sets that flag, which makes DailyLevelSystem save the level and
 * the time, and uses up the offer and a part of the allowance. The saved level and time decide in
 * turn when the next offer is made and which level it holds.
 */
#include "progression/daily/daily_levels_feature.h"

#include <fmt/format.h>

#include "app/config/game_config.h"
#include "app/save/savegame_service.h"
#include "app/time/date_text.h"
#include "app/time/time_service.h"
#include "ecs/support/logger.h"
#include "puzzle/flow/abstract_level_complete_system.h"
#include "puzzle/flow/abstract_start_level_system.h"
#include "puzzle/levels/level_service.h"
#include "services/tracking/tracking_service.h"

namespace tessaro {
namespace {

constexpr Logger kLog("DailyLevelInitSystem");

/// The level on offer, and one more for a video.
constexpr int kLevelsPerDay = 2;
constexpr float kChimeDelaySeconds = 0.1F;
constexpr float kPopupDelaySeconds = 1;

/// At the start and on each return from the background, offers the next daily level if a new day has begun.
class DailyLevelInitSystem : public ReactiveSystem<AppEntity> {
 public:
  explicit DailyLevelInitSystem(Contexts& contexts)
      : ReactiveSystem(contexts.app(), {AppMatcher::AppPaused().Removed()}), _contexts(contexts) {}

  void Initialize() override { OfferNextLevel(); }

 private:
  void Execute(const std::vector<AppEntity>& /*entities*/) override { OfferNextLevel(); }

  // With level 4 saved, this offers 5 and sets the allowance to 2. It may run many times before
  // the player completes anything: the saved level is unchanged, so the same level is offered
  // again. There is no offer in the first session or beyond DailyLevelMax, which is itself still
  // offered.
  void OfferNextLevel() {
    GameContext& game = _contexts.game();
    if (game.isFirstSession() || !IsNewDay()) return;
    const int next = SavegameService::Instance().CurrentDailyLevel() + 1;
    if (next > _contexts.config().game().DailyLevelMax) return;
    game.ReplaceNewDailyLevel(next);
    game.ReplaceAvailableDailyLevel(kLevelsPerDay);
  }

  static bool IsNewDay() {
    const DateTime last = SavegameService::Instance().LastDailyLevelCompleteDate();
    const DateTime now = TimeService::Instance().UtcNow();
    kLog.Info(
        fmt::format("[DAILYLEVEL]: \n Savedate date ({0}) \n Current date ({1}) ", FormatDate(last), FormatDate(now)));
    // Requiring a later time as well means that a clock set back to before the last completion
    // brings no offer.
    return now.Day() != last.Day() && now > last;
  }

  Contexts& _contexts;
};

/// Saves the completion of a daily level, unless it was the replay of an older one.
class DailyLevelSystem : public ReactiveSystem<GameEntity> {
 public:
  explicit DailyLevelSystem(Contexts& contexts)
      : ReactiveSystem(contexts.game(), {GameMatcher::DailyLevelComplete().Added()}), _game(contexts.game()) {}

 private:
  bool Filter(GameEntity entity) const override {
    return entity.isDailyLevelComplete() && _game.currentLevelEntity().isDailyLevel();
  }

  void Execute(const std::vector<GameEntity>& /*entities*/) override {
    SavegameService& savegame = SavegameService::Instance();
    const int level = _game.currentLevel().Value;
    // With level 5 saved, completing 3 changes neither the date nor the level, so a replay cannot
    // move the progress back. Completing 6 saves both.
    if (level < savegame.CurrentDailyLevel()) return;
    savegame.SetLastDailyLevelCompleteDate(TimeService::Instance().UtcNow());
    savegame.SetCurrentDailyLevel(level);
  }

  GameContext& _game;
};

/// Starts daily levels, which never show a hint.
class StartDailyLevelSystem : public AbstractStartLevelSystem {
 public:
  explicit StartDailyLevelSystem(Contexts& contexts) : AbstractStartLevelSystem(contexts, true) {}

 private:
  void OnLevelStarted(int /*level*/, bool /*isRetry*/) override {
    // DailyLevelSystem reacts when this flag is added, so it must be cleared here for the next
    // completion to count.
    _contexts.game().isDailyLevelComplete(false);
    _contexts.game().isShowHint(false);
  }
};

/// Celebrates a completed daily level, and takes it off the day's allowance.
class DailyLevelCompleteSystem : public AbstractLevelCompleteSystem {
 public:
  explicit DailyLevelCompleteSystem(Contexts& contexts) : AbstractLevelCompleteSystem(contexts, true) {}

 private:
  void OnLevelCompleted(int level) override {
    _contexts.game().isDailyLevelComplete(true);
    // Must happen before the popup opens, because the popup reads the remaining allowance to
    // decide whether to show its button for one more level.
    UseAllowance(_contexts.game());
    PlayFirstChimeAfter(kChimeDelaySeconds);
    TrackingService::Instance().TrackDailyLevelComplete(level);
    // Levels count from 0, so with 30 of them level 29 is the last.
    const bool isLast = level >= LevelService::DailyLevelCount() - 1;
    OpenPopupAfter(kPopupDelaySeconds, isLast ? "AllDailyLevelCompletePopup" : "DailyLevelCompletePopup");
  }

  static void UseAllowance(GameContext& game) {
    // The day's second level finds the offer already removed by the first, hence the check.
    if (game.hasNewDailyLevel()) game.RemoveNewDailyLevel();
    if (!game.hasAvailableDailyLevel()) return;
    // The allowance is never stored as 0: 2 becomes 1, and 1 removes the component, so its
    // presence alone means that a level is left.
    if (const int left = game.availableDailyLevel().Value - 1; left > 0) {
      game.ReplaceAvailableDailyLevel(left);
    } else {
      game.RemoveAvailableDailyLevel();
    }
  }
};

}  // namespace

DailyLevelsFeature::DailyLevelsFeature(Contexts& contexts) {
  Add<DailyLevelInitSystem>(contexts);
  Add<DailyLevelSystem>(contexts);
  Add<StartDailyLevelSystem>(contexts);
  Add<DailyLevelCompleteSystem>(contexts);
}

}  // namespace tessaro
