#pragma once

#include "sdk/attribution/tenjin_client.h"
#include "services/tracking/tracker.h"

namespace tessaro {

/// Reports sessions, ad clicks and the later ad milestones to the second attribution service.
class TenjinTracker final : public ITracker {
 public:
  TenjinTracker(ITenjinClient& client, std::string_view apiKey) : _tracker(client) { _tracker.SetApiKey(apiKey); }

  void TrackInterstitial25() override;
  void TrackInterstitials100() override;
  void TrackInterstitialClick(const std::string& trigger) override;
  void TrackRewardedVideoClick(const std::string& trigger) override;
  void TrackSessionStart() override;
  void SetGdprConsent(bool consent) override;

 private:
  ITenjinClient& _tracker;
};

}  // namespace tessaro
