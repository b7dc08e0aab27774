/*
 * Logs each request, tracks interstitials and rewarded videos as shown, and answers them with
 * success after a delay. The app context's isRewardedVideoAvailable flag goes down for a while
 * after each rewarded video, as if the next one had to load.
 */
#include "services/ads/debug_ad_provider.h"

#include "ecs/support/logger.h"
#include "engine/tween/tween.h"
#include "entity_model/contexts.h"
#include "services/tracking/tracking_service.h"

namespace tessaro {
namespace {

constexpr Logger kDebugProviderLog("DebugAdProvider");
constexpr float kAdSeconds = 1;
constexpr float kReloadSeconds = 3;

}  // namespace

DebugAdProvider::DebugAdProvider(Contexts& contexts) : _contexts(contexts) {
  _contexts.app().isRewardedVideoAvailable(true);
}

void DebugAdProvider::ShowBanner() { kDebugProviderLog.Debug("ShowBanner"); }

void DebugAdProvider::DestroyBanner() { kDebugProviderLog.Debug("DestroyBanner"); }

void DebugAdProvider::ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) {
  kDebugProviderLog.Debug("ShowInterstitial " + trigger);
  TrackingService::Instance().TrackInterstitialShow(trigger);
  // bind_front moves the callback into the delayed call with true as its argument, so it outlives
  // this method.
  DelayedCall(*this, kAdSeconds, std::bind_front(std::move(onComplete), true));
}

void DebugAdProvider::ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                                        std::function<void()> /*onRewardedVideoFailed*/) {
  kDebugProviderLog.Debug("ShowRewardedVideo " + trigger);
  TrackingService::Instance().TrackRewardedVideoShow(trigger);
  DelayedCall(*this, kAdSeconds, std::bind_front(std::move(onRewardedVideo), true));
  // The video's result comes after 1 second and the flag returns after 3, so the game spends about
  // 2 seconds with a result but no new video on offer.
  _contexts.app().isRewardedVideoAvailable(false);
  DelayedCall(*this, kReloadSeconds, [this] { _contexts.app().isRewardedVideoAvailable(true); });
}

void DebugAdProvider::OnApplicationPause(bool pauseStatus) {
  kDebugProviderLog.Debug(pauseStatus ? "OnApplicationPause: True" : "OnApplicationPause: False");
}

}  // namespace tessaro
