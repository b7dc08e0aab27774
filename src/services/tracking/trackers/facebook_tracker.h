/*
 * Declares a tracker that keeps two things: the client, and the latest answer on consent. The
 * public calls differ only in event name and parameters, and the private methods hold the shared
 * path to the client.
 */
#pragma once

#include "sdk/analytics/facebook_client.h"
#include "services/tracking/tracker.h"

namespace tessaro {

/// Reports to the social network's app events. Without consent it does not so much as initialise the client.
class FacebookTracker final : public ITracker {
 public:
  explicit FacebookTracker(IFacebookClient& client) : _client(client) {}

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
  void TrackLevel(const char* name, int level);
  // Without a `valueToSum` the event carries no worth, and `Track("rate")` sends a bare name.
  // `name` is not copied, so pass a string literal or something that lives as long.
  void Track(const char* name, EventParameters parameters = {}, std::optional<float> valueToSum = std::nullopt);
  /// `action` may run on another thread, and without consent it never runs.
  void WhenInitialized(std::function<void()> action);

  // Not owned. Actions waiting for initialisation refer to it as well, so it has to outlive them
  // and the tracker.
  IFacebookClient& _client;
  // Starts as false, so nothing is reported until SetGdprConsent has been called with true. A
  // later false stops the events that follow.
  bool _consent = false;
};

}  // namespace tessaro
