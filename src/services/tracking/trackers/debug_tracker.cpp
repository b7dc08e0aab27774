/*
 * Turns each tracker call into one debug line that starts with the name of the call. The calls
 * that carry a level share LogLevelEvent, and the rest write to the same logger themselves.
 * Nothing is stored between calls, so no call depends on an earlier one.
 */
#include "services/tracking/trackers/debug_tracker.h"

#include <fmt/format.h>

#include "app/config/service_config.h"
#include "ecs/support/logger.h"

namespace tessaro {
namespace {

constexpr Logger kLogger("DebugTracker");

// Gives, for example, "TrackLevelComplete : 7" for level 7. The name is passed in by hand, so a
// renamed method needs its string changed too.
void LogLevelEvent(std::string_view name, int level) { kLogger.Debug(fmt::format("{} : {}", name, level)); }

}  // namespace

void DebugTracker::TrackDailyLevelComplete(int level) { LogLevelEvent("TrackDailyLevelComplete", level); }

void DebugTracker::TrackCompleteAllLevels(int level) { LogLevelEvent("TrackCompleteAllLevels", level); }

void DebugTracker::TrackLevelComplete(int level) { LogLevelEvent("TrackLevelComplete", level); }

void DebugTracker::TrackRetryLevel(int level) { LogLevelEvent("TrackRetryLevel", level); }

void DebugTracker::TrackSkipLevel(int level) { LogLevelEvent("TrackSkipLevel", level); }

void DebugTracker::TrackTutorialComplete(int level) { LogLevelEvent("TrackTutorialComplete", level); }

void DebugTracker::TrackInterstitials10() { kLogger.Debug("TrackInterstitials10"); }

void DebugTracker::TrackInterstitial25() { kLogger.Debug("TrackInterstitial25"); }

void DebugTracker::TrackInterstitials100() { kLogger.Debug("TrackInterstitials100"); }

void DebugTracker::TrackInterstitialShow(const std::string& trigger, int total) {
  kLogger.Debug(fmt::format("TrackInterstitialShow- trigger: {} - total: {}", trigger, total));
}

// The trigger is left out of the line, unlike in TrackInterstitialShow, so the log tells that a
// click came but not from where.
void DebugTracker::TrackInterstitialClick(const std::string& /*trigger*/) { kLogger.Debug("TrackInterstitialClick"); }

// Neither the trigger nor the error code reaches the log, and the same holds for
// TrackRewardedVideoFail.
void DebugTracker::TrackInterstitialFail(const std::string& /*trigger*/, const std::string& /*errorCode*/) {
  kLogger.Debug("TrackInterstitialFail");
}

void DebugTracker::TrackRewardedVideoShow(const std::string& trigger) {
  kLogger.Debug("TrackRewardedVideoShow- trigger: " + trigger);
}

void DebugTracker::TrackRewardedVideoComplete(const std::string& /*trigger*/) {
  kLogger.Debug("TrackRewardedVideoComplete");
}

void DebugTracker::TrackRewardedVideoClick(const std::string& /*trigger*/) { kLogger.Debug("TrackRewardedVideoClick"); }

void DebugTracker::TrackRewardedVideoFail(const std::string& /*trigger*/, const std::string& /*errorCode*/) {
  kLogger.Debug("TrackRewardedVideoFail");
}

void DebugTracker::TrackRate() { kLogger.Debug("TrackRate"); }

void DebugTracker::TrackSessionStart() { kLogger.Debug("TrackSessionStart"); }

void DebugTracker::TrackSessionEnd(int duration) {
  kLogger.Debug(fmt::format("TrackSessionEnd - duration: {}", duration));
}

// The choice is only written down: no flag is kept, so later events are logged whether or not
// consent was given.
void DebugTracker::SetGdprConsent(bool consent) {
  kLogger.Debug(consent ? "SetGdprConsent - consent: True" : "SetGdprConsent - consent: False");
}

void DebugTracker::TrackXpromo(const XpromoEntry& entry) { kLogger.Debug("TrackXpromo " + entry.Name); }

}  // namespace tessaro
