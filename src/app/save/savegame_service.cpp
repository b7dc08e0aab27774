/*
 * Reads and writes the player's progress directly in the preferences, with one key for each fact
 * or, for facts about a level, one key for each level. Setters store what they are given; limits
 * and defaults are applied on reading, so a stored number outside its range is corrected in the
 * answer but stays as it is in the store. Some of those limits come from the configuration, which
 * must therefore be loaded before such a getter is called.
 */
#include "app/save/savegame_service.h"

#include <algorithm>
#include <string>

#include "app/config/game_config.h"
#include "app/config/level_config.h"
#include "app/time/date_text.h"
#include "app/time/time_service.h"
#include "engine/storage/preferences.h"
#include "entity_model/contexts.h"

namespace tessaro {
namespace {

// Saved games depend on these keys, spelling included.
constexpr char kDailyLevelDay[] = "DailyLevelDay";
// Despite its name, this key holds the date of the last completed daily level.
constexpr char kLastLogInDate[] = "LastLogInDate";
constexpr char kFirstSession[] = "FirstSession";
constexpr char kMoneyClaimedLevel[] = "MoneyClaimedLevel";
constexpr char kHighestLevel[] = "HighestLevel";
constexpr char kTutorial[] = "TutorialComplete";
constexpr char kHint[] = "ActiveHintForLevel_";
constexpr char kUndoCount[] = "UndoCount";
constexpr char kLevelComplete[] = "LevelCompelte";
constexpr char kLevelUnlockSeen[] = "LevelUnlockSeen";

constexpr int kNoDailyLevel = -1;

Preferences& Store() { return Preferences::Instance(); }
const ConfigContext& Config() { return Contexts::sharedInstance().config(); }

// Level 7 gives "MoneyClaimedLevel7", and with the hint key "ActiveHintForLevel_7".
std::string LevelKey(const char* key, int level) { return key + std::to_string(level); }
bool GetFlag(std::string_view key) { return Store().GetInt(key) != 0; }
void SetFlag(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

}  // namespace

SavegameService& SavegameService::Instance() {
  static SavegameService stateless;
  return stateless;
}

int SavegameService::CurrentDailyLevel() const {
  const int last = static_cast<int>(Config().level().DailyLevelTextures.size()) - 1;
  // With 30 daily textures the result lies between -1 and 29, so a stored 40 reads as 29. With no
  // textures both limits are -1, which still makes a valid range for the clamp.
  return std::clamp(Store().GetInt(kDailyLevelDay, kNoDailyLevel), kNoDailyLevel, last);
}

void SavegameService::SetCurrentDailyLevel(int level) { Store().SetInt(kDailyLevelDay, level); }

DateTime SavegameService::LastDailyLevelCompleteDate() {
  // A date that cannot be parsed is treated like a missing one. Saving yesterday fixes the answer,
  // which would otherwise move along with the clock on each call.
  if (const std::optional<DateTime> saved = ParseDate(Store().GetString(kLastLogInDate))) return *saved;
  const DateTime yesterday = TimeService::Instance().UtcNow() - std::chrono::days(1);
  SetLastDailyLevelCompleteDate(yesterday);
  return yesterday;
}

void SavegameService::SetLastDailyLevelCompleteDate(DateTime time) {
  Store().SetString(kLastLogInDate, FormatDate(time));
}

// A missing entry must count as the first session, so this passes its own default of 1 where
// `GetFlag` has none to pass.
bool SavegameService::IsFirstSession() const { return Store().GetInt(kFirstSession, 1) == 1; }
void SavegameService::SetIsFirstSession(bool isFirstSession) { SetFlag(kFirstSession, isFirstSession); }

bool SavegameService::IsMoneyClaimedForLevel(int level) const { return GetFlag(LevelKey(kMoneyClaimedLevel, level)); }
void SavegameService::SetMoneyClaimedForLevel(int level) { SetFlag(LevelKey(kMoneyClaimedLevel, level), true); }

int SavegameService::HighestLevel() const {
  // The upper limit is the number of levels and not the last index, because the value lies one
  // past the completed levels: with 50 levels, 50 means that all are done.
  return std::clamp(Store().GetInt(kHighestLevel), 0, static_cast<int>(Config().level().LevelTextures.size()));
}

void SavegameService::SetHighestLevel(int level) { Store().SetInt(kHighestLevel, level); }

bool SavegameService::IsLevelComplete(int level) const { return GetFlag(LevelKey(kLevelComplete, level)); }
void SavegameService::SetLevelComplete(int level) { SetFlag(LevelKey(kLevelComplete, level), true); }

// Looks up one key for each level in the range. An empty or reversed range gives 0.
int SavegameService::CountCompleteLevels(int start, int end) const {
  int count = 0;
  for (int level = start; level < end; ++level) {
    if (IsLevelComplete(level)) ++count;
  }
  return count;
}

bool SavegameService::TutorialComplete() const { return GetFlag(kTutorial); }
void SavegameService::SetTutorialComplete(bool isComplete) { SetFlag(kTutorial, isComplete); }

int SavegameService::UndoCount() const {
  // Until a count has been saved, the player has the configured refill. A saved 0 stays 0, and a
  // negative count reads as 0.
  return std::max(0, Store().GetInt(kUndoCount, Config().game().UndoRefillCount));
}
void SavegameService::SetUndoCount(int count) { Store().SetInt(kUndoCount, count); }

bool SavegameService::LevelUnlockSeen() const { return GetFlag(kLevelUnlockSeen); }
void SavegameService::SetLevelUnlockSeen(bool isSeen) { SetFlag(kLevelUnlockSeen, isSeen); }

bool SavegameService::IsHintEnable(int level) const { return GetFlag(LevelKey(kHint, level)); }
void SavegameService::SetHintEnable(int level, bool isEnabled) { SetFlag(LevelKey(kHint, level), isEnabled); }

}  // namespace tessaro
