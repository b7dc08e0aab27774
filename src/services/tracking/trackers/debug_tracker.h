/*
 * Declares a tracker with no fields and no constructor arguments, so it can be made without any
 * client or configuration. It overrides the calls for levels, ads, sessions, ratings, consent and
 * cross-promotion, and each one stands on its own.
 */
#pragma once

#include "services/tracking/tracker.h"

namespace tessaro {

/// Writes a line of the log for every event.
class DebugTracker final : public ITracker {
 public:
  void TrackDailyLevelComplete(int level) override;
  void TrackCompleteAllLevels(int level) override;
  void TrackLevelComplete(int level) override;
  void TrackRetryLevel(int level) override;
  void TrackSkipLevel(int level) override;
  void TrackTutorialComplete(int level) override;
  // The three milestones are calls of their own without arguments. TrackingService sends them just
  // before the TrackInterstitialShow of the same ad, so that ad gives two lines.
  void TrackInterstitials10() override;
  void TrackInterstitial25() override;
  void TrackInterstitials100() override;
  void TrackInterstitialShow(const std::string& trigger, int total) override;
  void TrackInterstitialClick(const std::string& trigger) override;
  void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) override;
  void TrackRewardedVideoShow(const std::string& trigger) override;
  void TrackRewardedVideoComplete(const std::string& trigger) override;
  void TrackRewardedVideoClick(const std::string& trigger) override;
  void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) override;
  void TrackRate() override;
  void TrackSessionStart() override;
  void TrackSessionEnd(int duration) override;
  void SetGdprConsent(bool consent) override;
  void TrackXpromo(const XpromoEntry& entry) override;
};

}  // namespace tessaro
