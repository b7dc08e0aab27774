/*
 * The window is stored as two values in the app context, the time of the last ad and the number of
 * skips used, so every change here is a rewrite of those. Callers ask AllowsSkip before they call
 * Skip, which checks nothing itself.
 */
#include "services/ads/ad_free_window.h"

#include "app/config/game_config.h"
#include "app/time/time_service.h"
#include "entity_model/contexts.h"

namespace tessaro {

void AdFreeWindow::Restart() {
  _contexts.app().ReplaceLastInterstitial(TimeService::Instance().UtcNow());
  _contexts.app().ReplaceSkippedInterstitial(0);
}

void AdFreeWindow::GrantHalf() {
  AppContext& app = _contexts.app();
  const DateTime now = TimeService::Instance().UtcNow();
  const std::chrono::seconds half(_contexts.config().game().AdFreeSeconds / 2);
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - app.lastInterstitial().Value);
  // With a window of 120 seconds, an ad 90 seconds ago is moved to 60 seconds ago, which leaves
  // 60. An ad 20 seconds ago stays, since 100 are left.
  if (half < elapsed) app.ReplaceLastInterstitial(now - half);
  app.ReplaceSkippedInterstitial(0);
}

bool AdFreeWindow::AllowsSkip() const {
  AppContext& app = _contexts.app();
  const IGameConfig& config = _contexts.config().game();
  const double elapsed = TotalSeconds(TimeService::Instance().UtcNow() - app.lastInterstitial().Value);
  return elapsed < config.AdFreeSeconds && app.skippedInterstitial().Value < config.AdFreeSkips;
}

int AdFreeWindow::Skip() {
  const int skipped = _contexts.app().skippedInterstitial().Value;
  _contexts.app().ReplaceSkippedInterstitial(skipped + 1);
  return skipped;
}

}  // namespace tessaro
