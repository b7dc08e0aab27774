/*
 * Declares a tracker that overrides six of the ITracker calls and leaves the others to ITracker's
 * own versions.
 */
#pragma once

#include "sdk/attribution/adjust_client.h"
#include "services/tracking/tracker.h"

namespace tessaro {

struct IServiceConfig;

/// Reports completed levels, and ads watched or clicked, to the first attribution service.
class AdjustTracker final : public ITracker {
 public:
  AdjustTracker(IAdjustClient& client, const IServiceConfig& config) : _client(client), _config(config) {}

  void TrackLevelComplete(int level) override;
  void TrackInterstitialShow(const std::string& trigger, int total) override;
  void TrackInterstitialClick(const std::string& trigger) override;
  void TrackRewardedVideoComplete(const std::string& trigger) override;
  void TrackRewardedVideoClick(const std::string& trigger) override;
  void SetGdprConsent(bool consent) override;

 private:
  // Neither the client nor the configuration is owned here, so both have to outlive the tracker.
  IAdjustClient& _client;
  const IServiceConfig& _config;
};

}  // namespace tessaro
