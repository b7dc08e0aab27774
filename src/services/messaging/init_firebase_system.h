#pragma once

#include "sdk/analytics/firebase_client.h"
#include "sdk/push/push_client.h"
#include "services/tracking/start_up/init_service_system.h"

namespace tessaro {

/// Starts the analytics client and push messaging, whose token and messages become components.
///
/// It does so whatever the consent, since the tracker is what switches the collection of data on.
class InitFirebaseSystem : public InitServiceSystem {
 public:
  InitFirebaseSystem(Contexts& contexts, IFirebaseClient& analytics, IPushClient& push)
      : InitServiceSystem(contexts), _analytics(analytics), _push(push) {}

 private:
  void Start(bool consent) override;

  // These run on the clients' threads.
  void OnDependenciesChecked(const DependencyStatus& status);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);

  IFirebaseClient& _analytics;
  IPushClient& _push;
};

}  // namespace tessaro
