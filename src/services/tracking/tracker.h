#pragma once

#include <string>

namespace tessaro {

struct XpromoEntry;

/// One receiver of the game's analytics events. It overrides those that it reports.
///
/// A trigger names the place in the game that asked for an ad. An error code is the ad client's, in decimal.
class ITracker {
 public:
  virtual ~ITracker() = default;

  virtual void TrackDailyLevelComplete(int /*level*/) {}
  virtual void TrackCompleteAllLevels(int /*level*/) {}
  virtual void TrackLevelComplete(int /*level*/) {}
  virtual void TrackRetryLevel(int /*level*/) {}
  virtual void TrackSkipLevel(int /*level*/) {}
  virtual void TrackTutorialComplete(int /*level*/) {}

  virtual void TrackInterstitials10() {}
  virtual void TrackInterstitial25() {}
  virtual void TrackInterstitials100() {}
  /// `total` counts the interstitials ever shown on this device, this one included.
  virtual void TrackInterstitialShow(const std::string& /*trigger*/, int /*total*/) {}
  virtual void TrackInterstitialClick(const std::string& /*trigger*/) {}
  virtual void TrackInterstitialFail(const std::string& /*trigger*/, const std::string& /*errorCode*/) {}

  virtual void TrackRewardedVideoShow(const std::string& /*trigger*/) {}
  virtual void TrackRewardedVideoComplete(const std::string& /*trigger*/) {}
  virtual void TrackRewardedVideoClick(const std::string& /*trigger*/) {}
  virtual void TrackRewardedVideoFail(const std::string& /*trigger*/, const std::string& /*errorCode*/) {}

  virtual void TrackRate() {}
  virtual void TrackSessionStart() {}
  /// `duration` is in whole seconds.
  virtual void TrackSessionEnd(int /*duration*/) {}
  virtual void SetGdprConsent(bool /*consent*/) {}
  virtual void TrackXpromo(const XpromoEntry& /*entry*/) {}
};

}  // namespace tessaro
