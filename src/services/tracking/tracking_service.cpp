/*
 * Counts a shown interstitial and passes it on to the trackers.
 */
#include "services/tracking/tracking_service.h"

#include "app/util/saturate.h"
#include "entity_model/contexts.h"

namespace tessaro {

void TrackingService::TrackInterstitialShow(const std::string& trigger) {
  // Adding in 64 bits keeps the largest int from overflowing before Saturate.
  const int total = Saturate(std::int64_t{_contexts.app().interstitialsSeen().Value} + 1);
  _contexts.app().ReplaceInterstitialsSeen(total);

  // Equality makes a milestone fire only as the count reaches it: 9 becomes 10 here.
  if (total == 10) Send(&ITracker::TrackInterstitials10);
  if (total == 25) Send(&ITracker::TrackInterstitial25);
  if (total == 100) Send(&ITracker::TrackInterstitials100);
  Send(&ITracker::TrackInterstitialShow, trigger, total);
}

}  // namespace tessaro
