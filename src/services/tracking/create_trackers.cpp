/*
 * Creates the trackers and hands their ownership to the caller. Consent is not looked at here:
 * trackers are told of it through `ITracker::SetGdprConsent`.
 */
#include "services/tracking/create_trackers.h"

#include "app/config/service_config.h"
#include "sdk/sdks.h"
#include "services/tracking/trackers/adjust_tracker.h"
#include "services/tracking/trackers/debug_tracker.h"
#include "services/tracking/trackers/engine_tracker.h"
#include "services/tracking/trackers/facebook_tracker.h"
#include "services/tracking/trackers/firebase_tracker.h"
#include "services/tracking/trackers/tenjin_tracker.h"

namespace tessaro {

Trackers CreateTrackers(Sdks& sdks, const IServiceConfig& config) {
  Trackers trackers;
  // The order of these calls is the order of delivery, so the debug tracker gets each event first.
  trackers.push_back(std::make_unique<DebugTracker>());
  trackers.push_back(std::make_unique<TenjinTracker>(sdks.Tenjin(), config.TenjinApiKey));
  // This one takes the whole configuration, not just a key, because it looks up a separate token
  // for each kind of event.
  trackers.push_back(std::make_unique<AdjustTracker>(sdks.Adjust(), config));
  trackers.push_back(std::make_unique<FacebookTracker>(sdks.Facebook()));
  trackers.push_back(std::make_unique<FirebaseTracker>(sdks.Firebase()));
  trackers.push_back(std::make_unique<EngineTracker>(sdks.EngineAnalytics()));
  return trackers;
}

}  // namespace tessaro
