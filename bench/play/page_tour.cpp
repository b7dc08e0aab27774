/*
 * Drives a running game through its pages by tapping buttons by name, playing levels on the way,
 * and creates directly the pages that no tap here reaches. The steps depend on their order, since
 * each tap needs the page that the step before it left open. Errors gather in the driver and are
 * looked at once, at the end.
 */
#include "play/page_tour.h"

#include "app/views/view_game_context_extension.h"
#include "autoplay/autoplayer.h"
#include "entity_model/contexts.h"
#include "services/ads/ad_service.h"

namespace tessaro {

namespace {

constexpr double kLookSeconds = 0.8;

void Visit(Driver& game, std::initializer_list<const char*> buttons) {
  for (const char* button : buttons) {
    game.Tap(button);
    game.Wait(kLookSeconds);
  }
}

void PlayLevel(Driver& game) {
  Autoplayer player(game);
  // Reaching a playable board first makes the wait for `Complete` begin with a level in play, not
  // with one already finished.
  player.PlayUntil(Autoplayer::IsOnPlayableBoard);
  player.PlayUntil([](const Snapshot& state) { return state.Complete; });
  game.Wait(4);
}

/// Some pages lie hours of play apart.
void OpenDirectly(Driver& game, auto create, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const GameEntity page = create(Contexts::sharedInstance().game(), name, false);
    game.Wait(kLookSeconds);
    // This only marks the page as destroyed; the game has to run on to act on it, hence the second
    // wait before the next page is created.
    page.isDestroyed(true);
    game.Wait(kLookSeconds);
  }
}

}  // namespace

void TourEveryPage(Driver& game) {
  game.Wait(2);
  Visit(game, {"ClaimButton"});
  game.Wait(1);
  Visit(game, {"SettingsButton", "DarkThemeButton", "DarkThemeButton", "BackButton", "SkinsButton"});
  for (int theme = 0; theme < 3; ++theme) {
    game.Tap("UnlockRandomButton");
    game.Wait(3.5);
  }
  Visit(game, {"BackButton", "DailyLevelsButton"});
  PlayLevel(game);
  Visit(game, {"BackToRegularGameButton", "DailyLevelsButton"});
  game.Wait(1);
  Visit(game, {"BackButton"});
  PlayLevel(game);
  Autoplayer(game).PlayUntil(Autoplayer::IsOnPlayableBoard);
  game.Wait(1);

  Visit(game, {"HintButton"});
  game.Wait(3.5);
  Visit(game, {"AdCloseButton"});
  // The ad after the hint is closed by now; this one is called up directly, without waiting for
  // play to bring it.
  AdService::Instance().ForceShowInterstitial(AdService::Instance(), "cheat");
  game.Wait(2);
  Visit(game, {"AdCloseButton"});

  using Views = ViewGameContextExtension;
  Views::CreateGameCanvasView(Contexts::sharedInstance().game(), "NoMoreMoves", false);
  OpenDirectly(game, Views::CreateGamePopup,
               {"RateUsPopup", "NoAdsPopup", "AllLevelsCompletePopup", "AllDailyLevelCompletePopup", "GdprPopup",
                "GdprOptOutPopup"});
  OpenDirectly(game, Views::CreateAppScreen, {"GdprOptOutConfirmationScreen", "GdprRestartGame"});
  // Checked after the last page, so an error the driver merely recorded does not cut the tour
  // short. The exception carries the latest error, not the first.
  if (game.ErrorCount() > 0) throw CommandError(game.LastError());
}

}  // namespace tessaro
