#pragma once

#include "app/config/service_config.h"

namespace tessaro {

/// Picks the ad units of the platform that the game is built for.
struct MaxConfigExtension {
  static const std::string& BannerAdUnitId(const IServiceConfig& config) { return config.AndroidBannerAdUnitId; }

  static const std::string& InterstitialAdUnitId(const IServiceConfig& config) {
    return config.AndroidInterstitialAdUnitId;
  }

  static const std::string& RewardedAdUnitId(const IServiceConfig& config) { return config.AndroidRewardedAdUnitId; }
};

}  // namespace tessaro
