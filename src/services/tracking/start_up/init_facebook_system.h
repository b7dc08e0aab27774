/*
 * Initializes the Facebook client when there is consent and it is not yet running, and reports
 * completion on each path.
 */
#pragma once

#include "sdk/analytics/facebook_client.h"
#include "services/tracking/start_up/init_service_system.h"

namespace tessaro {

/// Starts the app-event client, but only with consent.
class InitFacebookSystem : public InitServiceSystem {
 public:
  InitFacebookSystem(Contexts& contexts, IFacebookClient& client) : InitServiceSystem(contexts), _client(client) {}

 private:
  void Start(bool consent) override {
    if (consent && !_client.IsInitialized()) {
      // Here the wait lasts until the client calls back, and `Finish` may be called from whatever
      // thread that is.
      _client.Initialize([this] { Finish(); });
    } else {
      Finish();
    }
  }

  IFacebookClient& _client;
};

}  // namespace tessaro
