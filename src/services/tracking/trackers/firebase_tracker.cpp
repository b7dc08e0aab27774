/*
 * Maps tracker calls to events of the analytics client, with no state of its own beyond the
 * client. Ad shows and clicks get their parameters from DescribeAd and go through LogViewedItem,
 * which logs each of them twice. Everything else is a single LogEvent. No method checks consent:
 * SetGdprConsent passes the answer to the client, and events are handed over either way.
 */
#include "services/tracking/trackers/firebase_tracker.h"

#include "app/config/service_config.h"
#include "services/tracking/event_values.h"

namespace tessaro {
namespace {

// The currency goes with the value because an amount alone does not say what it is counted in.
// `worth` is therefore in US dollars.
EventParameters DescribeAd(const std::string& trigger, const char* type, double worth) {
  return {{IFirebaseClient::kParameterContent, trigger},
          {IFirebaseClient::kParameterContentType, type},
          {IFirebaseClient::kParameterCurrency, "USD"},
          {IFirebaseClient::kParameterValue, worth}};
}

// Takes the list by value, so the temporary from DescribeAd can be extended and returned without
// touching a list that a caller still holds.
EventParameters WithTheme(EventParameters parameters) {
  parameters.push_back(CurrentThemeParameter());
  return parameters;
}

}  // namespace

void FirebaseTracker::TrackDailyLevelComplete(int level) {
  _client.LogEvent("daily_level_complete", {{"level", level}});
}

void FirebaseTracker::TrackCompleteAllLevels(int level) {
  _client.LogEvent("Completed_all_levels", {{"level", level}});
}

void FirebaseTracker::TrackLevelComplete(int level) { _client.LogEvent("level_complete", {{"level", level}}); }

void FirebaseTracker::TrackRetryLevel(int level) { _client.LogEvent("retry_level", {{"level", level}}); }

void FirebaseTracker::TrackSkipLevel(int level) { _client.LogEvent("skip_level", {{"level", level}}); }

void FirebaseTracker::TrackTutorialComplete(int level) { _client.LogEvent("tutorial_complete", {{"level", level}}); }

// The count is part of the event name, so each milestone is an event of its own and needs no
// parameters.
void FirebaseTracker::TrackInterstitials10() { _client.LogEvent("10_inters", {}); }

void FirebaseTracker::TrackInterstitial25() { _client.LogEvent("25_inters", {}); }

void FirebaseTracker::TrackInterstitials100() { _client.LogEvent("100_inters", {}); }

// Only the shows carry the theme; the clicks below send the plain description. The running total
// is not sent.
void FirebaseTracker::TrackInterstitialShow(const std::string& trigger, int /*total*/) {
  LogViewedItem("interstitial_show", WithTheme(DescribeAd(trigger, "inters", kInterstitialWorth)));
}

void FirebaseTracker::TrackInterstitialClick(const std::string& trigger) {
  LogViewedItem("interstitial_click", DescribeAd(trigger, "interclick", kAdClickWorth));
}

// Logged once and without type, currency or value, since no ad was seen that could be worth
// something.
void FirebaseTracker::TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) {
  _client.LogEvent("interstitial_fail", {{IFirebaseClient::kParameterContent, trigger}, {"error", errorCode}});
}

void FirebaseTracker::TrackRewardedVideoShow(const std::string& trigger) {
  LogViewedItem("rewarded_video_show", WithTheme(DescribeAd(trigger, "rewarded_video", kRewardedVideoWorth)));
}

void FirebaseTracker::TrackRewardedVideoClick(const std::string& trigger) {
  LogViewedItem("rewarded_video_click", DescribeAd(trigger, "rewarded_video_click", kAdClickWorth));
}

void FirebaseTracker::TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) {
  _client.LogEvent("rewarded_video_fail", {{IFirebaseClient::kParameterContent, trigger}, {"error", errorCode}});
}

void FirebaseTracker::TrackRate() { _client.LogEvent("rate", {}); }

// The start of a session is reported under the client's login event, so look for it there and not
// under "session_start", the name that other trackers use.
void FirebaseTracker::TrackSessionStart() { _client.LogEvent(IFirebaseClient::kEventLogin, {}); }

void FirebaseTracker::TrackSessionEnd(int duration) {
  // The duration goes into the same value parameter that holds the worth of an ad, but without a
  // currency.
  _client.LogEvent("session_end", {{IFirebaseClient::kParameterValue, duration}});
}

void FirebaseTracker::SetGdprConsent(bool consent) { _client.SetCollectionEnabled(consent); }

// Reported as an addition to a wishlist, with the name of the promoted game as the content type.
void FirebaseTracker::TrackXpromo(const XpromoEntry& entry) {
  _client.LogEvent(IFirebaseClient::kEventAddToWishlist, {{IFirebaseClient::kParameterContentType, entry.Name}});
}

void FirebaseTracker::LogViewedItem(const char* name, const EventParameters& parameters) {
  // Shows and clicks of both kinds of ad share this event, so the content type, such as "inters"
  // or "interclick", is what tells them apart there.
  _client.LogEvent(IFirebaseClient::kEventViewItem, parameters);
  _client.LogEvent(name, parameters);
}

}  // namespace tessaro
