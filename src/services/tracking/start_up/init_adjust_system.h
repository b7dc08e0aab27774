#pragma once

#include "sdk/attribution/adjust_client.h"
#include "services/tracking/start_up/init_service_system.h"

namespace tessaro {

/// Starts the first attribution client, but only with consent.
class InitAdjustSystem : public InitServiceSystem {
 public:
  InitAdjustSystem(Contexts& contexts, IAdjustClient& client) : InitServiceSystem(contexts), _client(client) {}

 private:
  void Start(bool consent) override;

  IAdjustClient& _client;
};

}  // namespace tessaro
