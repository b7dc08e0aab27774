#pragma once

#include "entity_model/feature.h"
#include "services/ads/interstitials_seen_user_data_system.h"

namespace tessaro {

/// What advertising needs of the pipeline. The ads themselves are the business of the `AdService`.
struct AdsFeature : Feature {
  explicit AdsFeature(Contexts& contexts) { Add<InterstitialsSeenUserDataSystem>(contexts); }
};

}  // namespace tessaro
