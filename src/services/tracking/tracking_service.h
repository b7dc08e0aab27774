/*
 * Passes each call on to all trackers, so that game code need not know which services are in use.
 * The methods are thin wrappers that name the matching ITracker method and leave the loop to Send.
 * TrackInterstitialShow does more, as it also updates a count in the app context.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/run_instance.h"
#include "services/tracking/tracker.h"

namespace tessaro {

class Contexts;

using Trackers = std::vector<std::unique_ptr<ITracker>>;

/// Hands every analytics event of the game to each tracker in turn. For the main thread only.
class TrackingService : public RunInstance<TrackingService> {
 public:
  // Takes over the trackers, while the contexts are only referred to and have to outlive the
  // service.
  TrackingService(Contexts& contexts, Trackers trackers) : _contexts(contexts), _tracker(std::move(trackers)) {}

  void TrackDailyLevelComplete(int level) { Send(&ITracker::TrackDailyLevelComplete, level); }
  void TrackAllLevelsCompleted(int level) { Send(&ITracker::TrackCompleteAllLevels, level); }
  void TrackLevelComplete(int level) { Send(&ITracker::TrackLevelComplete, level); }
  void TrackSkipLevel(int level) { Send(&ITracker::TrackSkipLevel, level); }
  void TrackRetryLevel(int level) { Send(&ITracker::TrackRetryLevel, level); }
  void TrackTutorialComplete(int level) { Send(&ITracker::TrackTutorialComplete, level); }

  /// Also counts the interstitial, and reports the 10th, 25th and 100th on this device as milestones.
  void TrackInterstitialShow(const std::string& trigger);
  void TrackInterstitialClick(const std::string& trigger) { Send(&ITracker::TrackInterstitialClick, trigger); }
  void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) {
    Send(&ITracker::TrackInterstitialFail, trigger, errorCode);
  }

  void TrackRewardedVideoShow(const std::string& trigger) { Send(&ITracker::TrackRewardedVideoShow, trigger); }
  void TrackRewardedVideoComplete(const std::string& trigger) { Send(&ITracker::TrackRewardedVideoComplete, trigger); }
  void TrackRewardedVideoClick(const std::string& trigger) { Send(&ITracker::TrackRewardedVideoClick, trigger); }
  void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) {
    Send(&ITracker::TrackRewardedVideoFail, trigger, errorCode);
  }

  void TrackRate() { Send(&ITracker::TrackRate); }
  void TrackSessionStart() { Send(&ITracker::TrackSessionStart); }
  void TracKSessionEnd(int duration) { Send(&ITracker::TrackSessionEnd, duration); }
  // Consent travels like any other event. The service neither stores it nor holds events back, so
  // acting on it is up to each tracker.
  void SetGdprConsent(bool consent) { Send(&ITracker::SetGdprConsent, consent); }
  void TrackXpromo(const XpromoEntry& entry) { Send(&ITracker::TrackXpromo, entry); }

 private:
  // `operation` is a pointer to an ITracker method, and the call through it is virtual, so each
  // tracker runs its own override. The arguments stay const references because the same values are
  // used again for the next tracker; forwarding them as movable could leave later trackers with
  // empty strings.
  void Send(auto operation, const auto&... arguments) {
    // Trackers are called in the order of the list, and an exception from one would keep the event
    // from those after it.
    for (const std::unique_ptr<ITracker>& tracker : _tracker) ((*tracker).*operation)(arguments...);
  }

  Contexts& _contexts;
  Trackers _tracker;
};

}  // namespace tessaro
