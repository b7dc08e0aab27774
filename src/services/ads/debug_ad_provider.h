#pragma once

#include "engine/core/lifetime.h"
#include "services/ads/ad_provider.h"

namespace tessaro {

class Contexts;

/// Pretends to show ads, each for a second and with success. A developer may give it to the `AdService` in place of the
/// real provider.
class DebugAdProvider final : public IAdProvider, public Mortal {
 public:
  explicit DebugAdProvider(Contexts& contexts);

  void ShowBanner() override;
  void DestroyBanner() override;
  bool IsInterstitialReady() const override { return true; }
  void ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) override;
  bool IsRewardedVideoReady() const override { return true; }
  void ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                         std::function<void()> onRewardedVideoFailed) override;
  void OnApplicationPause(bool pauseStatus) override;

 private:
  Contexts& _contexts;
};

}  // namespace tessaro
