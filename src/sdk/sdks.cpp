#include "sdk/sdks.h"

#include "sdk/ads/local/local_ad_mediation.h"
#include "sdk/analytics/local_engine_analytics_client.h"
#include "sdk/analytics/local_facebook_client.h"
#include "sdk/analytics/local_firebase_client.h"
#include "sdk/attribution/local_adjust_client.h"
#include "sdk/attribution/local_tenjin_client.h"
#include "sdk/push/local_push_client.h"

namespace tessaro {

// The clients keep references to the journal and the queue, so those two must stay declared before
// them in the class: members are built in that order and destroyed in reverse.
Sdks::Sdks(const SdkSettings& settings)
    : _journal(settings.DataFolder),
      _callbacks(settings.Callbacks),
      _adMediation(std::make_unique<LocalAdMediation>(settings.Ads, settings.AssetsFolder)),
      _adjust(std::make_unique<LocalAdjustClient>(_journal)),
      _tenjin(std::make_unique<LocalTenjinClient>(_journal)),
      _facebook(std::make_unique<LocalFacebookClient>(_journal, _callbacks)),
      _firebase(std::make_unique<LocalFirebaseClient>(_journal, _callbacks)),
      _engineAnalytics(std::make_unique<LocalEngineAnalyticsClient>(_journal)),
      _push(std::make_unique<LocalPushClient>(_callbacks)) {}

}  // namespace tessaro
