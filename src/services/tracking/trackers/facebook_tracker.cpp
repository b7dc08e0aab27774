/*
 * Turns tracker calls into app events and lets them out only with consent. Each event goes through
 * Track, the level events by way of TrackLevel, and Track wraps the call to the client in an
 * action for WhenInitialized. That method drops the action without consent, runs it at once if the
 * client is ready, or else hands it to the client's initialisation. SetGdprConsent therefore has
 * to come before any event that should be reported.
 */
#include "services/tracking/trackers/facebook_tracker.h"

#include "app/config/service_config.h"
#include "services/tracking/event_values.h"

namespace tessaro {
namespace {

constexpr const char* kContentType = "fb_content_type";

}  // namespace

void FacebookTracker::TrackDailyLevelComplete(int level) { TrackLevel("daily_level_complete", level); }

void FacebookTracker::TrackCompleteAllLevels(int level) { TrackLevel("Completed_all_levels", level); }

void FacebookTracker::TrackLevelComplete(int level) { TrackLevel("level_complete", level); }

void FacebookTracker::TrackRetryLevel(int level) { TrackLevel("retry_level", level); }

void FacebookTracker::TrackSkipLevel(int level) { TrackLevel("skip_level", level); }

void FacebookTracker::TrackTutorialComplete(int level) { TrackLevel("tutorial_complete", level); }

// The milestones borrow the network's predefined event names, so they are told apart in the
// reports by the name and by the text in the parameter, here "10_inters".
void FacebookTracker::TrackInterstitials10() { Track("fb_mobile_level_achieved", {{"fb_level", "10_inters"}}); }

void FacebookTracker::TrackInterstitial25() {
  Track("fb_mobile_achievement_unlocked", {{"fb_description", "25_inters"}});
}

void FacebookTracker::TrackInterstitials100() {
  Track("fb_mobile_complete_registration", {{"fb_description", "100_inters"}});
}

// The trigger travels as the content type, and the ad's worth as the value to sum. The running
// total is not sent.
void FacebookTracker::TrackInterstitialShow(const std::string& trigger, int /*total*/) {
  Track("AdImpression", {{"ad_type", "inters"}, {kContentType, trigger}, CurrentThemeParameter()}, kInterstitialWorth);
}

void FacebookTracker::TrackInterstitialClick(const std::string& trigger) {
  Track("AdClick", {{"ad_type", "inters"}, {kContentType, trigger}}, kAdClickWorth);
}

// A failed ad earns nothing, so no value to sum is given.
void FacebookTracker::TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) {
  Track("interstitial_fail", {{"error", errorCode}, {kContentType, trigger}});
}

void FacebookTracker::TrackRewardedVideoShow(const std::string& trigger) {
  Track("AdImpression", {{"ad_type", "rewarded_video"}, {kContentType, trigger}, CurrentThemeParameter()},
        kRewardedVideoWorth);
}

void FacebookTracker::TrackRewardedVideoClick(const std::string& trigger) {
  Track("AdClick", {{"ad_type", "rewarded_video"}, {kContentType, trigger}}, kAdClickWorth);
}

void FacebookTracker::TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) {
  Track("rewarded_video_fail", {{"error", errorCode}, {kContentType, trigger}});
}

void FacebookTracker::TrackRate() { Track("rate"); }

void FacebookTracker::TrackSessionStart() { Track("session_start"); }

void FacebookTracker::TrackSessionEnd(int duration) { Track("session_end", {{"duration", duration}}); }

void FacebookTracker::SetGdprConsent(bool consent) {
  _consent = consent;
  // The empty action has no event to send; it is there to start the client as soon as consent is
  // given. After a refusal it does nothing.
  WhenInitialized([] {});
}

void FacebookTracker::TrackXpromo(const XpromoEntry& entry) {
  Track("fb_mobile_add_to_wishlist", {{"fb_content_id", "xpromo"}, {kContentType, entry.Name}});
}

// The level is sent as text, so level 7 arrives as "7" and not as a number.
void FacebookTracker::TrackLevel(const char* name, int level) { Track(name, {{"level", std::to_string(level)}}); }

void FacebookTracker::Track(const char* name, EventParameters parameters, std::optional<float> valueToSum) {
  // The action may run after this method has returned, so it owns its parameters and refers to the
  // client and not to the tracker. `name` is kept as a bare pointer and must stay valid until
  // then, as the string literals passed in this class do.
  WhenInitialized([&client = _client, name, valueToSum, parameters = std::move(parameters)] {
    client.LogAppEvent(name, valueToSum, parameters);
  });
}

void FacebookTracker::WhenInitialized(std::function<void()> action) {
  // Events that come before consent are dropped and not queued, so a later consent does not bring
  // them back.
  if (!_consent) return;
  if (_client.IsInitialized()) {
    action();
  } else {
    _client.Initialize(std::move(action));
  }
}

}  // namespace tessaro
