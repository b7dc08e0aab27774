/*
 * Holds the table of developer options and the functions behind them. Pressing an option checks
 * whether it needs a started game, then calls its function with the shared contexts. The functions
 * act directly on the saved game, wallet, themes, consent, preferences or ads.
 */
#include "boot/debug/debug_options.h"

#include "app/save/savegame_service.h"
#include "ecs/support/logger.h"
#include "engine/core/console.h"
#include "engine/storage/preferences.h"
#include "progression/money/wallet.h"
#include "puzzle/levels/level_service.h"
#include "sdk/sdks.h"
#include "services/ads/ad_service.h"
#include "services/consent/locale_service.h"

namespace tessaro {

namespace {

constexpr Logger kLog("DebugOptions");
constexpr bool kInGame = true;
constexpr bool kAnyTime = false;
constexpr auto kTrigger = "cheat";

void UnlockAllDailyLevels(Contexts&) {
  // Levels count from 0, so with 30 daily levels this stores 29.
  SavegameService::Instance().SetCurrentDailyLevel(LevelService::DailyLevelCount() - 1);
}

void UnlockAllLevels(Contexts&) {
  for (int level = 0; level < LevelService::LevelCount(); ++level) SavegameService::Instance().SetLevelComplete(level);
}

// Sets the highest level alone and marks no single level complete, unlike `UnlockAllLevels`.
void SimulateOldSavegame(Contexts&) { SavegameService::Instance().SetHighestLevel(LevelService::LevelCount() - 1); }

void AllLevelsHaveHints(Contexts& contexts) {
  // Hints come on top of completion, so this option also changes the progress of each level.
  UnlockAllLevels(contexts);
  for (int level = 0; level < LevelService::LevelCount(); ++level) {
    SavegameService::Instance().SetHintEnable(level, true);
  }
}

// The amount is a template argument because `Apply` is a plain function pointer and cannot carry a
// value; `GiveMoney<100>` is a function of its own.
template <int kAmount>
void GiveMoney(Contexts& contexts) {
  Wallet::Add(contexts, kAmount);
}

void UnlockAllThemes(Contexts& contexts) {
  // Changes only the unlocked flag; whether a theme counts as seen stays as it was.
  for (const AppEntity theme : contexts.app().GetGroup(AppMatcher::Theme()).GetEntities()) theme.isThemeUnlocked(true);
}

void ShowInterstitial(Contexts&) { AdService::Instance().ShowInterstitial(AdService::Instance(), kTrigger); }

void ShowRewardedVideo(Contexts&) { AdService::Instance().ShowRewardedVideo(AdService::Instance(), kTrigger); }

void PrintFirebaseMessagingToken(Contexts& contexts) {
  if (!contexts.app().hasFirebaseMessagingToken()) return kLog.Info("There is no messaging token yet");
  Console::WriteLine("Firebase Messaging Token " + contexts.app().firebaseMessagingToken().Value);
}

template <GdprConsent kConsent>
void SetConsent(Contexts& contexts) {
  contexts.app().ReplaceGdpr(kConsent);
}

void ForceGdprPopup(Contexts& contexts) {
  SetConsent<GdprConsent::RequiresUserInput>(contexts);
  // The key is stored in the preferences, so it stays until `RemoveForceGdprPopup` or
  // `DeleteUserData` deletes it.
  Preferences::Instance().SetInt(kForceGdprPopupKey, 1);
}

// The order here is the order on the panel. Lambdas fit in the table only while they capture
// nothing, since they must convert to function pointers.
constexpr DebugOption kOptions[] = {
    {"UnlockAllDailyLevels", kInGame, UnlockAllDailyLevels},
    {"UnlockAllLevels", kInGame, UnlockAllLevels},
    {"SimulateOldSavegame", kInGame, SimulateOldSavegame},
    {"AllLevelsHaveHints", kInGame, AllLevelsHaveHints},
    {"Give100Money", kInGame, GiveMoney<100>},
    {"Give1000Money", kInGame, GiveMoney<1000>},
    {"Give10000Money", kInGame, GiveMoney<10000>},
    {"UnlockAllThemes", kAnyTime, UnlockAllThemes},
    {"ShowInterstitial", kInGame, ShowInterstitial},
    {"ShowRewardedVideo", kInGame, ShowRewardedVideo},
    {"PrintFirebaseMessagingToken", kAnyTime, PrintFirebaseMessagingToken},
    {"RequiresUserInput", kAnyTime, SetConsent<GdprConsent::RequiresUserInput>},
    {"NotRequired", kAnyTime, SetConsent<GdprConsent::NotRequired>},
    {"OptIn", kAnyTime, SetConsent<GdprConsent::OptIn>},
    {"OptOut", kAnyTime, SetConsent<GdprConsent::OptOut>},
    {"ForceGdprPopup", kAnyTime, ForceGdprPopup},
    {"RemoveForceGdprPopup", kAnyTime, [](Contexts&) { Preferences::Instance().DeleteKey(kForceGdprPopupKey); }},
    {"ShowMediationDebugger", kAnyTime, [](Contexts&) { Sdks::Instance().AdMediation().ShowMediationDebugger(); }},
    {"DeleteUserData", kAnyTime, [](Contexts&) { Preferences::Instance().DeleteAll(); }},
};

}  // namespace

void DebugOption::Press() const {
  Contexts& contexts = Contexts::sharedInstance();
  // `NeedsGame` is tested first, so options for any time never depend on the flag.
  if (NeedsGame && !contexts.app().isGameInitialized()) {
    return kLog.Info(fmt::format("{} has to wait until the game has started", Name));
  }
  Apply(contexts);
}

std::span<const DebugOption> DebugOptions() { return kOptions; }

}  // namespace tessaro
