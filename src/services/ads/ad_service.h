#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/run_instance.h"
#include "entity_events/listeners.h"
#include "services/ads/ad_free_window.h"
#include "services/ads/ad_provider.h"

namespace tessaro {

/// The one place where the game asks for advertisements. It decides whether an interstitial is due, and covers the
/// screen with the loading overlay while an ad runs.
///
/// Callbacks may be empty. They are called on the main thread, unless `owner` is gone by then. A trigger names the
/// place in the game that asks, for the trackers.
class AdService final : public RunInstance<AdService>,
                        public Mortal,
                        public IAnyAppInitializedListener,
                        public IAnyAppPausedListener,
                        public IAnyAppPausedRemovedListener {
 public:
  using Callback = std::function<void()>;

  /// The run begins with a time without interstitials.
  AdService(Contexts& contexts, std::unique_ptr<IAdProvider> adProvider);

  /// Calls `onComplete` once, whether the interstitial was shown, failed, was skipped or was not ready.
  void ShowInterstitial(const Mortal& owner, const std::string& trigger, Callback onComplete = {});

  /// The same, but it neither heeds nor restarts the time without interstitials.
  void ForceShowInterstitial(const Mortal& owner, const std::string& trigger, Callback onComplete = {});

  /// Calls `onRewardedVideo` when a video has run. When none can, tells the player and calls `onRewardedVideoFailed`.
  void ShowRewardedVideo(const Mortal& owner, const std::string& trigger,
                         std::function<void(bool isEarned)> onRewardedVideo = {}, Callback onRewardedVideoFailed = {});

  void ShowBanner();
  void DestroyBanner();

  void OnAnyAppInitialized(AppEntity entity) override;
  void OnAnyAppPaused(AppEntity entity) override;
  void OnAnyAppPausedRemoved(AppEntity entity) override;

 private:
  void RunInterstitial(const std::string& trigger, std::function<void(bool wasShown)> onResult);
  void OpenNoAdsPopup();

  void SetLoadingAd();
  void SetLoadingAdComplete();
  /// Runs `action` once the overlay has faded in.
  void TransitionTo(Callback action);

  Contexts& _contexts;
  std::unique_ptr<IAdProvider> _adProvider;
  AdFreeWindow _adFreeWindow{_contexts};
  ListenerEntity<AppEntity> _listener;
};

}  // namespace tessaro
