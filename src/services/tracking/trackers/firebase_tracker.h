/*
 * Declares a tracker that forwards to one client and keeps no flag or count itself. It covers
 * levels, milestones, ads, sessions, ratings and cross-promotion; a completed rewarded video is
 * not overridden and is left to ITracker's own version. Consent is a switch on the client, so the
 * tracker does not remember it.
 */
#pragma once

#include "sdk/analytics/firebase_client.h"
#include "services/tracking/tracker.h"

namespace tessaro {

/// Reports to the main analytics service.
class FirebaseTracker final : public ITracker {
 public:
  explicit FirebaseTracker(IFirebaseClient& client) : _client(client) {}

  void TrackDailyLevelComplete(int level) override;
  void TrackCompleteAllLevels(int level) override;
  void TrackLevelComplete(int level) override;
  void TrackRetryLevel(int level) override;
  void TrackSkipLevel(int level) override;
  void TrackTutorialComplete(int level) override;
  void TrackInterstitials10() override;
  void TrackInterstitial25() override;
  void TrackInterstitials100() override;
  void TrackInterstitialShow(const std::string& trigger, int total) override;
  void TrackInterstitialClick(const std::string& trigger) override;
  void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) override;
  void TrackRewardedVideoShow(const std::string& trigger) override;
  void TrackRewardedVideoClick(const std::string& trigger) override;
  void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) override;
  void TrackRate() override;
  void TrackSessionStart() override;
  void TrackSessionEnd(int duration) override;
  void SetGdprConsent(bool consent) override;
  void TrackXpromo(const XpromoEntry& entry) override;

 private:
  /// Logs an event under the service's own name for a viewed item, and then under ours.
  void LogViewedItem(const char* name, const EventParameters& parameters);

  // Not owned: it has to outlive the tracker, which calls it directly from each override.
  IFirebaseClient& _client;
};

}  // namespace tessaro
