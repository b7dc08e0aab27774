/*
 * Walks through the game's pages in a set order, letting each settle before calling look. Ordinary
 * pages are reached by tapping buttons and levels are played by the Autoplayer, while the rare
 * pages are created directly. Each part starts from where the one before ended, so the parts
 * cannot be reordered freely.
 */
#include "autoplay/page_tour.h"

#include "app/views/view_game_context_extension.h"
#include "autoplay/autoplayer.h"
#include "engine/storage/preferences.h"
#include "entity_model/contexts.h"
#include "services/ads/ad_service.h"

namespace tessaro {

namespace {

constexpr double kSettleSeconds = 0.8;

class Tour {
 public:
  Tour(Driver& game, const std::function<void()>& look) : _game(game), _look(look) {}

  void Menus() {
    LookAfter(2);
    Visit({"ClaimButton"}, 6);
    Visit({"SettingsButton", "DarkThemeButton", "DarkThemeButton", "BackButton", "SkinsButton"});
    Visit({"UnlockRandomButton", "UnlockRandomButton", "UnlockRandomButton"}, 3.5);
    Visit({"BackButton", "LevelsButton", "Tier7", "BackButton", "BackButton"}, 3);
  }

  void DailyLevels() {
    Visit({"DailyLevelsButton"});
    PlayLevel();
    Visit({"BackToRegularGameButton", "DailyLevelsButton", "BackButton"});
  }

  /// One with the video card, and on to one with a gift.
  void RegularLevels() {
    // Plays at least one level and goes on until a finished level offers a gift.
    do {
      PlayLevel();
    } while (_game.State().FindButton("ClaimGiftButton") == nullptr);
    Autoplayer(_game).PlayUntil(Autoplayer::IsOnPlayableBoard);
    LookAfter(1);
  }

  void Ads() {
    Visit({"HintButton", "AdCloseButton"}, 4.5);
    AdService::Instance().ForceShowInterstitial(AdService::Instance(), "cheat");
    LookAfter(2);
    Visit({"AdCloseButton"});
  }

  /// These lie hours of play apart, so they are opened directly.
  void RarePages() {
    using Views = ViewGameContextExtension;
    GameContext& context = Contexts::sharedInstance().game();
    for (const char* name : {"RateUsPopup", "NoAdsPopup", "AllLevelsCompletePopup", "AllDailyLevelCompletePopup",
                             "GdprPopup", "GdprOptOutPopup"}) {
      LookAndClose(Views::CreateGamePopup(context, name, false));
    }
    for (const char* name : {"GdprOptOutConfirmationScreen", "GdprRestartGame"}) {
      LookAndClose(Views::CreateAppScreen(context, name, false));
    }
    // Comes last because nothing here takes the failed state back.
    context.isLevelFailed(true);
    LookAfter(1.3);
  }

 private:
  void LookAfter(double seconds) {
    _game.Wait(seconds);
    _look();
  }

  // The names form a path: each button has to be on the page that the tap before it leads to, once
  // the wait is over.
  void Visit(std::initializer_list<const char*> buttons, double seconds = kSettleSeconds) {
    for (const char* button : buttons) {
      _game.Tap(button);
      LookAfter(seconds);
    }
  }

  void PlayLevel() {
    Autoplayer player(_game);
    // Right after a level the state may still be complete, which would satisfy the second goal at
    // once, so a fresh playable board is awaited first.
    player.PlayUntil(Autoplayer::IsOnPlayableBoard);
    player.PlayUntil([](const Snapshot& state) { return state.Complete; });
    LookAfter(4);
  }

  void LookAndClose(GameEntity page) {
    LookAfter(2 * kSettleSeconds);
    page.isDestroyed(true);
    _game.Wait(kSettleSeconds);
  }

  Driver& _game;
  // Only a reference, so the callback must outlive the tour.
  const std::function<void()>& _look;
};

}  // namespace

void SaveReturningPlayer(Preferences& saved, int completedLevels) {
  saved.SetInt("HighestLevel", completedLevels);
  saved.SetInt("FirstSession", 0);
  saved.SetInt("Money", 5000);
  saved.SetInt("DailyLevelDay", 40);
  saved.SetString("LoginGifts.LastGift", "0");
  saved.Commit();
}

void TourEveryPage(Driver& game, const std::function<void()>& look) {
  Tour tour(game, look);
  tour.Menus();
  tour.DailyLevels();
  tour.RegularLevels();
  tour.Ads();
  tour.RarePages();
  // Errors are checked once at the end, so the tour runs on past them and reports the last.
  if (game.ErrorCount() > 0) throw CommandError(game.LastError());
}

}  // namespace tessaro
