/*
 * Translates tracker calls into custom events with fixed names and hands them straight to the
 * engine's analytics client. Shows carry the current theme, failures carry the error code, and
 * ratings and session starts carry nothing. Consent is not checked here but passed on to the
 * client as permissions.
 */
#include "services/tracking/trackers/engine_tracker.h"

#include "app/config/service_config.h"
#include "services/tracking/event_values.h"

namespace tessaro {

// Neither the trigger nor the running total is sent; the theme is the sole parameter.
void EngineTracker::TrackInterstitialShow(const std::string& /*trigger*/, int /*total*/) {
  _client.SendCustomEvent("interstitial_show", {CurrentThemeParameter()});
}

void EngineTracker::TrackInterstitialFail(const std::string& /*trigger*/, const std::string& errorCode) {
  _client.SendCustomEvent("interstitial_fail", {{"error", errorCode}});
}

void EngineTracker::TrackRewardedVideoShow(const std::string& /*trigger*/) {
  _client.SendCustomEvent("rewarded_video_show", {CurrentThemeParameter()});
}

void EngineTracker::TrackRewardedVideoFail(const std::string& /*trigger*/, const std::string& errorCode) {
  _client.SendCustomEvent("rewarded_video_fail", {{"error", errorCode}});
}

void EngineTracker::TrackRate() { _client.SendCustomEvent("rate", {}); }

void EngineTracker::TrackSessionStart() { _client.SendCustomEvent("session_start", {}); }

void EngineTracker::TrackSessionEnd(int duration) { _client.SendCustomEvent("session_end", {{"duration", duration}}); }

void EngineTracker::SetGdprConsent(bool consent) {
  // One answer sets all four permissions. LimitUserTracking is the opposite of the others: consent
  // gives true, true, false, true in this order, and a refusal gives false, false, true, false.
  _client.SetPermissions({.Analytics = consent,
                          .DeviceStatistics = consent,
                          .LimitUserTracking = !consent,
                          .PerformanceReporting = consent});
}

void EngineTracker::TrackXpromo(const XpromoEntry& entry) {
  _client.SendCustomEvent("xpromo", {{"xpromo", entry.Name}});
}

}  // namespace tessaro
