#pragma once

#include "engine/core/lifetime.h"
#include "entity_events/listeners.h"
#include "sdk/ads/ad_mediation.h"
#include "services/ads/ad_provider.h"

namespace tessaro {

/// Gets the game's ads from the mediation client: it keeps one of each kind loaded, and reports what becomes of them.
class MaxAdProvider final : public IAdProvider, public Mortal, public IAnyAppInitializedListener {
 public:
  MaxAdProvider(Contexts& contexts, IAdMediation& mediation);

  void ShowBanner() override;
  void DestroyBanner() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) override;
  bool IsRewardedVideoReady() const override;
  void ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                         std::function<void()> onRewardedVideoFailed) override;
  void OnApplicationPause(bool /*pauseStatus*/) override {}

  void OnAnyAppInitialized(AppEntity entity) override;

 private:
  /// Begins to load ads when both the client and the application have started, since consent is known only then.
  void CheckReady();

  void InitializeInterstitialAds();
  void LoadInterstitial();
  void OnInterstitialDisplayedEvent();
  void OnInterstitialClickedEvent();
  void OnInterstitialHiddenEvent();
  void OnInterstitialFailed(std::string_view event, int errorCode);
  void NotifyInterstitialComplete(bool success);

  void InitializeRewardedAds();
  void LoadRewardedAd();
  void OnRewardedAdLoadedEvent();
  void OnRewardedAdDisplayedEvent();
  void OnRewardedAdClickedEvent();
  void OnRewardedAdReceivedRewardEvent(const AdReward& reward);
  void OnRewardedAdHiddenEvent();
  void OnRewardedAdFailed(std::string_view event, int errorCode);
  void NotifyRewardedVideoComplete();

  Contexts& _contexts;
  IAdMediation& _mediation;
  ListenerEntity<AppEntity> _listener;
  bool _isSdkInitialized = false;
  bool _isAppInitialized = false;
  /// Of the latest request of either kind.
  std::string _trigger;
  std::string _bannerAdUnitId;
  std::string _interstitialAdUnitId;
  std::string _rewardedAdUnitId;
  std::function<void(bool)> _onInterstitialComplete;
  std::function<void(bool)> _onRewardedVideo;
  std::function<void()> _onRewardedVideoFailed;
  bool _receivedReward = false;
};

}  // namespace tessaro
