/*
 * Passes a selection of the game's events to the Adjust client, under the event tokens from the
 * configuration. Interstitials and rewarded videos share one token for watching and one for
 * clicking, and the `ad_type` parameter tells them apart.
 */
#include "services/tracking/trackers/adjust_tracker.h"

#include "app/config/service_config.h"

namespace tessaro {
namespace {

EventParameters DescribeAd(const char* type, const std::string& trigger) {
  return {{"ad_type", type}, {"ad_location", trigger}};
}

}  // namespace

void AdjustTracker::TrackLevelComplete(int level) {
  _client.TrackEvent(_config.AdjustLevelComplete, {{"level", std::to_string(level)}});
}

// An interstitial counts as watched once it is shown. The running total is not sent.
void AdjustTracker::TrackInterstitialShow(const std::string& trigger, int /*total*/) {
  _client.TrackEvent(_config.AdjustAdWatched, DescribeAd("interstitial", trigger));
}

void AdjustTracker::TrackInterstitialClick(const std::string& trigger) {
  _client.TrackEvent(_config.AdjustAdClicked, DescribeAd("interstitial", trigger));
}

// A rewarded video counts as watched on completion, so one that is broken off does not appear as
// such.
void AdjustTracker::TrackRewardedVideoComplete(const std::string& trigger) {
  _client.TrackEvent(_config.AdjustAdWatched, DescribeAd("rewarded", trigger));
}

void AdjustTracker::TrackRewardedVideoClick(const std::string& trigger) {
  _client.TrackEvent(_config.AdjustAdClicked, DescribeAd("rewarded", trigger));
}

// Switches the client as a whole, so the methods above need not check consent.
void AdjustTracker::SetGdprConsent(bool consent) { _client.SetEnabled(consent); }

}  // namespace tessaro
