/*
 * Requests for ads are checked against the provider's readiness and, for ordinary interstitials,
 * against the ad-free window. One that goes ahead raises the loading flags, waits for the fade-in
 * and then calls the provider. The answer may come on any thread, so it is queued for the main
 * thread, where the flags are lowered and the caller's callback runs last.
 */
#include "services/ads/ad_service.h"

#include <fmt/format.h>

#include "app/config/theme/theme_config.h"
#include "app/views/view_game_context_extension.h"
#include "ecs/support/logger.h"
#include "ecs/support/main_thread_dispatcher.h"
#include "engine/tween/tween.h"

namespace tessaro {
namespace {

constexpr Logger kLogger("AdService");

/// A callback that does nothing if it was not given, or if its owner is gone.
template <class Callback>
auto OwnedBy(const Mortal& owner, Callback callback) {
  // Only the caller's callback is wrapped in this, not the service's own work around it, so the
  // loading state ends even when the owner is gone.
  return [lifeline = Lifeline(owner), callback = std::move(callback)](auto... arguments) {
    if (callback && lifeline.IsAlive()) callback(arguments...);
  };
}

/// A callback for the provider, which may call it on any thread.
template <class Callback>
auto OnMainThread(Contexts& contexts, Callback callback) {
  // The dispatcher is fetched before the provider is called, so the provider's thread need not
  // touch the context. The arguments are copied, because the queued call may run after the
  // provider's own call has returned.
  return [dispatcher = contexts.app().mainThreadDispatcher().Value, callback](auto... arguments) {
    dispatcher->Queue([=] { callback(arguments...); });
  };
}

}  // namespace

AdService::AdService(Contexts& contexts, std::unique_ptr<IAdProvider> adProvider)
    : _contexts(contexts), _adProvider(std::move(adProvider)) {
  // This sets the values that AllowsSkip reads, and means that interstitials can be skipped from
  // the start of the run, before any ad was shown.
  _adFreeWindow.Restart();
  const AppEntity listener = _listener.Create(contexts.app());
  listener.AddAnyAppInitializedListener(*this);
  listener.AddAnyAppPausedListener(*this);
  listener.AddAnyAppPausedRemovedListener(*this);
}

void AdService::ShowInterstitial(const Mortal& owner, const std::string& trigger, Callback onComplete) {
  const auto complete = OwnedBy(owner, std::move(onComplete));
  // Readiness comes first, so a request that could not have shown an ad does not use up a skip.
  if (!_adProvider->IsInterstitialReady()) {
    kLogger.Debug("ShowInterstitial - Ignore because not ready");
    complete();
  } else if (_adFreeWindow.AllowsSkip()) {
    const int skippedBefore = _adFreeWindow.Skip();
    kLogger.Debug(fmt::format("ShowInterstitial - skip {}", skippedBefore));
    complete();
  } else {
    kLogger.Debug("ShowInterstitial");
    RunInterstitial(trigger, [this, complete](bool wasShown) {
      kLogger.Debug("ShowInterstitial - onComplete");
      // An ad that was not shown leaves the window as it was, so the player gains no free time
      // from the failure.
      if (wasShown) _adFreeWindow.Restart();
      SetLoadingAdComplete();
      complete();
    });
  }
}

void AdService::ForceShowInterstitial(const Mortal& owner, const std::string& trigger, Callback onComplete) {
  const auto complete = OwnedBy(owner, std::move(onComplete));
  if (!_adProvider->IsInterstitialReady()) {
    kLogger.Debug("ForceShowInterstitial - Ignore because not ready");
    complete();
    return;
  }
  kLogger.Debug("ForceShowInterstitial");
  // A forced interstitial neither consults nor restarts the window, so it uses no skip and does
  // not put off the next ordinary one.
  RunInterstitial(trigger, [this, complete](bool /*wasShown*/) {
    kLogger.Debug("ForceShowInterstitial - onComplete");
    SetLoadingAdComplete();
    complete();
  });
}

void AdService::ShowRewardedVideo(const Mortal& owner, const std::string& trigger,
                                  std::function<void(bool)> onRewardedVideo, Callback onRewardedVideoFailed) {
  const auto fail = OwnedBy(owner, std::move(onRewardedVideoFailed));
  if (!_adProvider->IsRewardedVideoReady()) {
    kLogger.Debug("ShowRewardedVideo - not ready");
    // The loading flags are not up yet at this point, so there is nothing to lower before the
    // popup opens.
    OpenNoAdsPopup();
    fail();
    return;
  }

  // A video that ends without a reward also arrives here, with false: it extends no window and
  // opens no popup, unlike a failure.
  const auto onResult = [this, complete = OwnedBy(owner, std::move(onRewardedVideo))](bool isEarned) {
    kLogger.Debug(isEarned ? "ShowRewardedVideo - onComplete True" : "ShowRewardedVideo - onComplete False");
    if (isEarned) _adFreeWindow.GrantHalf();
    SetLoadingAdComplete();
    complete(isEarned);
  };
  const auto onFailure = [this, fail] {
    kLogger.Debug("ShowRewardedVideo - fail");
    SetLoadingAdComplete();
    OpenNoAdsPopup();
    fail();
  };
  kLogger.Debug("ShowRewardedVideo");
  SetLoadingAd();
  TransitionTo([=, this] {
    // For a video, the loading state is ended only by these two callbacks, so it relies on the
    // provider calling exactly one of them.
    _adProvider->ShowRewardedVideo(trigger, OnMainThread(_contexts, onResult), OnMainThread(_contexts, onFailure));
  });
}

void AdService::ShowBanner() {
  kLogger.Debug("ShowBanner");
  _adProvider->ShowBanner();
}

void AdService::DestroyBanner() {
  kLogger.Debug("DestroyBanner");
  _adProvider->DestroyBanner();
}

void AdService::OnAnyAppInitialized(AppEntity) {
  kLogger.Debug("OnAnyAppInitialized");
  ShowBanner();
}

void AdService::OnAnyAppPaused(AppEntity) {
  kLogger.Debug("OnAnyAppPaused");
  _adProvider->OnApplicationPause(true);
}

void AdService::OnAnyAppPausedRemoved(AppEntity) {
  kLogger.Debug("OnAnyAppPausedRemoved");
  _adProvider->OnApplicationPause(false);
}

void AdService::RunInterstitial(const std::string& trigger, std::function<void(bool)> onResult) {
  SetLoadingAd();
  // The trigger and the callback are captured by value, since the references passed in may be gone
  // when the fade-in is over.
  TransitionTo([=, this] { _adProvider->ShowInterstitial(trigger, OnMainThread(_contexts, onResult)); });
}

void AdService::OpenNoAdsPopup() { ViewGameContextExtension::CreateGamePopup(_contexts.game(), "NoAdsPopup", false); }

void AdService::SetLoadingAd() {
  AppContext& app = _contexts.app();
  app.isAsyncLoading(true);
  app.asyncLoadingEntity().isAsyncLoadingFadeIn(true);
  app.isShowingAd(true);
}

// Result handlers call this before the caller's callback. The other way round, a callback that
// asked for another ad at once would have the new loading state cleared.
void AdService::SetLoadingAdComplete() {
  AppContext& app = _contexts.app();
  app.isAsyncLoading(false);
  // The flag lasts for one more pass, in which the return from the ad must not count as a new session.
  if (app.isShowingAd()) app.showingAdEntity().isDestroyed(true);
}

// With a duration of 0.3 the action runs 0.3 seconds later and is tied to this service; with 0 it
// runs before this method returns.
void AdService::TransitionTo(Callback action) {
  const float seconds = _contexts.config().theme().AsyncLoadingFadeInDuration;
  if (seconds > 0) {
    DelayedCall(*this, seconds, std::move(action));
  } else {
    action();
  }
}

}  // namespace tessaro
