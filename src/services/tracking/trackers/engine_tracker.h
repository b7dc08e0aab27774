/*
 * Declares a tracker whose only state is the analytics client that it forwards to. Level events,
 * ad clicks and the interstitial milestones are not overridden, so they are left to ITracker's own
 * versions.
 */
#pragma once

#include "sdk/analytics/engine_analytics_client.h"
#include "services/tracking/tracker.h"

namespace tessaro {

/// Reports ads, sessions, ratings and cross-promotion to the engine's analytics service.
class EngineTracker final : public ITracker {
 public:
  explicit EngineTracker(IEngineAnalyticsClient& client) : _client(client) {}

  void TrackInterstitialShow(const std::string& trigger, int total) override;
  void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) override;
  void TrackRewardedVideoShow(const std::string& trigger) override;
  void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) override;
  void TrackRate() override;
  void TrackSessionStart() override;
  void TrackSessionEnd(int duration) override;
  void SetGdprConsent(bool consent) override;
  void TrackXpromo(const XpromoEntry& entry) override;

 private:
  // Not owned: the client has to outlive the tracker.
  IEngineAnalyticsClient& _client;
};

}  // namespace tessaro
