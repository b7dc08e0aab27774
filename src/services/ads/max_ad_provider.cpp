/*
 * Joins the game's ad requests to the events of the mediation client. Loading starts once both the
 * client and the application are ready; from then on an interstitial or rewarded video that closes
 * or fails leads to another load. A show request stores its trigger and callbacks in members, and
 * the client's later events read them to track the ad and answer the caller. Callbacks are emptied
 * as they are used, so a request gets at most one answer even when several events follow it.
 */
#include "services/ads/max_ad_provider.h"

#include <utility>

#include <fmt/format.h>

#include "ecs/support/logger.h"
#include "engine/tween/tween.h"
#include "services/ads/max_config_extension.h"
#include "services/tracking/tracking_service.h"

namespace tessaro {
namespace {

constexpr Logger kProviderLog("MaxAdProvider");
constexpr float kRetrySeconds = 2;

}  // namespace

MaxAdProvider::MaxAdProvider(Contexts& contexts, IAdMediation& mediation)
    : _contexts(contexts),
      _mediation(mediation),
      _bannerAdUnitId(MaxConfigExtension::BannerAdUnitId(contexts.config().service())),
      _interstitialAdUnitId(MaxConfigExtension::InterstitialAdUnitId(contexts.config().service())),
      _rewardedAdUnitId(MaxConfigExtension::RewardedAdUnitId(contexts.config().service())) {
  _listener.Create(contexts.app()).AddAnyAppInitializedListener(*this);
  // The members are all set by now, so the client may call back at once; CheckReady then returns
  // until the application has started too.
  _mediation.Initialize(contexts.config().service().MaxSdkKey, [this] {
    kProviderLog.Debug("OnSdkInitializedEvent");
    _isSdkInitialized = true;
    CheckReady();
  });
}

void MaxAdProvider::OnAnyAppInitialized(AppEntity) {
  _isAppInitialized = true;
  CheckReady();
}

// Both start events call this, and whichever comes second gets past the check, so their order does
// not matter.
void MaxAdProvider::CheckReady() {
  if (!_isSdkInitialized || !_isAppInitialized) return;
  kProviderLog.Debug("Initialize");
  _mediation.SetIsAgeRestrictedUser(false);
  _mediation.SetHasUserConsent(_contexts.app().continueWithGdprConsent().Value);
  kProviderLog.Debug("Initialize interstitials");
  // Consent and handlers are set before the first load, so that it runs under the player's choice
  // and its outcome finds a handler.
  InitializeInterstitialAds();
  LoadInterstitial();
  kProviderLog.Debug("Initialize rewarded video");
  InitializeRewardedAds();
  LoadRewardedAd();
}

// The banner.

void MaxAdProvider::ShowBanner() {
  const bool isTop = _contexts.config().service().BannerPosition == BannerPosition::Top;
  kProviderLog.Debug(isTop ? "ShowBanner Top" : "ShowBanner Bottom");
  _mediation.CreateBanner(_bannerAdUnitId, isTop ? BannerPlacement::TopCenter : BannerPlacement::BottomCenter);
  _mediation.ShowBanner(_bannerAdUnitId);
}

void MaxAdProvider::DestroyBanner() {
  kProviderLog.Debug("DestroyBanner");
  _mediation.HideBanner(_bannerAdUnitId);
  _mediation.DestroyBanner(_bannerAdUnitId);
}

// Interstitials.

bool MaxAdProvider::IsInterstitialReady() const {
  return _mediation.IsReady(AdFormat::Interstitial, _interstitialAdUnitId);
}

void MaxAdProvider::ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) {
  // An early request is answered with false before this returns, and the stored callback and
  // trigger stay as they were.
  if (!IsInterstitialReady()) {
    kProviderLog.Debug("ShowInterstitial - not loaded yet");
    if (onComplete) onComplete(false);
    return;
  }
  kProviderLog.Debug("ShowInterstitial");
  _onInterstitialComplete = std::move(onComplete);
  _trigger = trigger;
  _mediation.Show(AdFormat::Interstitial, _interstitialAdUnitId);
}

void MaxAdProvider::InitializeInterstitialAds() {
  kProviderLog.Debug("InitializeInterstitialAds");
  // No Loaded handler is needed here, since readiness is asked of the client each time. Rewarded
  // videos have one because it raises isRewardedVideoAvailable.
  AdHandlers handlers{
      .Displayed = [this] { OnInterstitialDisplayedEvent(); },
      .Clicked = [this] { OnInterstitialClickedEvent(); },
      .Hidden = [this] { OnInterstitialHiddenEvent(); },
      .LoadFailed = [this](int code) { OnInterstitialFailed("OnInterstitialLoadFailedEvent", code); },
      .DisplayFailed = [this](int code) { OnInterstitialFailed("OnInterstitialAdFailedToDisplayEvent", code); },
  };
  _mediation.SetHandlers(AdFormat::Interstitial, std::move(handlers));
}

void MaxAdProvider::LoadInterstitial() {
  kProviderLog.Debug("LoadInterstitial");
  _mediation.Load(AdFormat::Interstitial, _interstitialAdUnitId);
}

void MaxAdProvider::OnInterstitialDisplayedEvent() {
  kProviderLog.Debug("OnInterstitialDisplayedEvent");
  TrackingService::Instance().TrackInterstitialShow(_trigger);
}

void MaxAdProvider::OnInterstitialClickedEvent() {
  kProviderLog.Debug("OnInterstitialClickedEvent");
  TrackingService::Instance().TrackInterstitialClick(_trigger);
}

void MaxAdProvider::OnInterstitialHiddenEvent() {
  kProviderLog.Debug("OnInterstitialHiddenEvent");
  NotifyInterstitialComplete(true);
  LoadInterstitial();
}

// Serves failed loads as well as failed shows. A load can fail while no caller waits for an ad;
// the callback is empty then, and only the tracking and the retry happen.
void MaxAdProvider::OnInterstitialFailed(std::string_view event, int errorCode) {
  kProviderLog.Debug(event);
  TrackingService::Instance().TrackInterstitialFail(_trigger, std::to_string(errorCode));
  NotifyInterstitialComplete(false);
  // The pause keeps repeated failures, such as those without a connection, from becoming a tight
  // loop: each one waits 2 seconds before the next load.
  DelayedCall(*this, kRetrySeconds, [this] { LoadInterstitial(); });
}

void MaxAdProvider::NotifyInterstitialComplete(bool success) {
  // The member is emptied before the call, so a callback that asks for another ad can store its
  // own without losing it, and a second event finds nothing to call.
  if (const auto onComplete = std::exchange(_onInterstitialComplete, nullptr)) onComplete(success);
}

// Rewarded videos.

bool MaxAdProvider::IsRewardedVideoReady() const { return _mediation.IsReady(AdFormat::Rewarded, _rewardedAdUnitId); }

void MaxAdProvider::ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                                      std::function<void()> onRewardedVideoFailed) {
  if (!IsRewardedVideoReady()) {
    kProviderLog.Debug("ShowRewardedVideo - not loaded yet");
    if (onRewardedVideoFailed) onRewardedVideoFailed();
    return;
  }
  kProviderLog.Debug("ShowRewardedVideo");
  _trigger = trigger;
  _onRewardedVideo = std::move(onRewardedVideo);
  _onRewardedVideoFailed = std::move(onRewardedVideoFailed);
  // The previous video may have left this true, and a video closed early would then count as
  // earned.
  _receivedReward = false;
  _mediation.Show(AdFormat::Rewarded, _rewardedAdUnitId);
}

void MaxAdProvider::InitializeRewardedAds() {
  kProviderLog.Debug("InitializeRewardedAds");
  AdHandlers handlers{
      .Loaded = [this] { OnRewardedAdLoadedEvent(); },
      .Displayed = [this] { OnRewardedAdDisplayedEvent(); },
      .Clicked = [this] { OnRewardedAdClickedEvent(); },
      .ReceivedReward = [this](const AdReward& reward) { OnRewardedAdReceivedRewardEvent(reward); },
      .Hidden = [this] { OnRewardedAdHiddenEvent(); },
      .LoadFailed = [this](int code) { OnRewardedAdFailed("OnRewardedAdLoadFailedEvent", code); },
      .DisplayFailed = [this](int code) { OnRewardedAdFailed("OnRewardedAdFailedToDisplayEvent", code); },
  };
  _mediation.SetHandlers(AdFormat::Rewarded, std::move(handlers));
}

void MaxAdProvider::LoadRewardedAd() {
  kProviderLog.Debug("LoadRewardedAd");
  // The flag is down from the start of a load until OnRewardedAdLoadedEvent, so after a failed
  // load it stays down through the retries.
  _contexts.app().isRewardedVideoAvailable(false);
  _mediation.Load(AdFormat::Rewarded, _rewardedAdUnitId);
}

void MaxAdProvider::OnRewardedAdLoadedEvent() { _contexts.app().isRewardedVideoAvailable(true); }

void MaxAdProvider::OnRewardedAdDisplayedEvent() {
  kProviderLog.Debug("OnRewardedAdDisplayedEvent");
  TrackingService::Instance().TrackRewardedVideoShow(_trigger);
}

void MaxAdProvider::OnRewardedAdClickedEvent() {
  kProviderLog.Debug("OnRewardedAdClickedEvent");
  TrackingService::Instance().TrackRewardedVideoClick(_trigger);
}

void MaxAdProvider::OnRewardedAdReceivedRewardEvent(const AdReward& reward) {
  kProviderLog.Debug(fmt::format("OnRewardedAdReceivedRewardEvent {} {}", reward.Amount, reward.Label));
  _receivedReward = true;
}

// Closing settles the result: a reward counts only if its event came before this one. Without a
// reward the caller gets false through the normal callback, not the failure callback.
void MaxAdProvider::OnRewardedAdHiddenEvent() {
  kProviderLog.Debug("OnRewardedAdHiddenEvent");
  NotifyRewardedVideoComplete();
  LoadRewardedAd();
}

void MaxAdProvider::OnRewardedAdFailed(std::string_view event, int errorCode) {
  kProviderLog.Debug(fmt::format("{} {}", event, errorCode));
  TrackingService::Instance().TrackRewardedVideoFail(_trigger, std::to_string(errorCode));
  _onRewardedVideo = nullptr;  // The client may still say that the ad was hidden, and a request ends only once.
  if (const auto onFailed = std::exchange(_onRewardedVideoFailed, nullptr)) onFailed();
  DelayedCall(*this, kRetrySeconds, [this] { LoadRewardedAd(); });
}

void MaxAdProvider::NotifyRewardedVideoComplete() {
  if (_receivedReward) TrackingService::Instance().TrackRewardedVideoComplete(_trigger);
  // Dropped before the next load begins, since a failure of that load would otherwise report this
  // finished request as failed.
  _onRewardedVideoFailed = nullptr;
  if (const auto onComplete = std::exchange(_onRewardedVideo, nullptr)) onComplete(_receivedReward);
}

}  // namespace tessaro
