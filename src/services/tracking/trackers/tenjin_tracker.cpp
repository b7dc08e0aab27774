/*
 * Forwards a few tracker calls to the attribution client, with consent as an opt-in or opt-out
 * there.
 */
#include "services/tracking/trackers/tenjin_tracker.h"

namespace tessaro {

void TenjinTracker::TrackInterstitial25() { _tracker.SendEvent("25_inters", std::nullopt); }

void TenjinTracker::TrackInterstitials100() { _tracker.SendEvent("100_inters", std::nullopt); }

// The trigger goes along as the event's value, whereas a rewarded click is sent without one.
void TenjinTracker::TrackInterstitialClick(const std::string& trigger) { _tracker.SendEvent("interclick", trigger); }

void TenjinTracker::TrackRewardedVideoClick(const std::string& /*trigger*/) {
  _tracker.SendEvent("rewardedclick", std::nullopt);
}

// A session start is a connection, not a named event.
void TenjinTracker::TrackSessionStart() { _tracker.Connect(); }

void TenjinTracker::SetGdprConsent(bool consent) {
  if (consent) {
    _tracker.OptIn();
  } else {
    _tracker.OptOut();
  }
}

}  // namespace tessaro
