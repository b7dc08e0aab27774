#pragma once

#include <functional>
#include <string>

namespace tessaro {

/// Where advertisements come from.
///
/// Every request to show ends in exactly one call of one of its callbacks, which may come on any thread, and even
/// before the request returns. A trigger only labels the ad's tracking events.
class IAdProvider {
 public:
  virtual ~IAdProvider() = default;

  virtual void ShowBanner() = 0;
  virtual void DestroyBanner() = 0;

  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& trigger, std::function<void(bool wasShown)> onComplete) = 0;

  virtual bool IsRewardedVideoReady() const = 0;
  virtual void ShowRewardedVideo(const std::string& trigger, std::function<void(bool isEarned)> onRewardedVideo,
                                 std::function<void()> onRewardedVideoFailed) = 0;

  virtual void OnApplicationPause(bool pauseStatus) = 0;
};

}  // namespace tessaro
