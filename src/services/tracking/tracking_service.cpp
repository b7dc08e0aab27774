#include "services/tracking/tracking_service.h"

#include <limits>

#include "entity_model/contexts.h"

namespace tessaro {

void TrackingService::TrackInterstitialShow(const std::string& trigger) {
  const int seen = _contexts.app().interstitialsSeen().Value;
  const int total = seen < std::numeric_limits<int>::max() ? seen + 1 : seen;
  _contexts.app().ReplaceInterstitialsSeen(total);

  if (total == 10) Send(&ITracker::TrackInterstitials10);
  if (total == 25) Send(&ITracker::TrackInterstitial25);
  if (total == 100) Send(&ITracker::TrackInterstitials100);
  Send(&ITracker::TrackInterstitialShow, trigger, total);
}

}  // namespace tessaro
