#pragma once

#include "sdk/analytics/engine_analytics_client.h"
#include "sdk/local/event_channel.h"

namespace tessaro {

/// Stands in for the engine's analytics service: it notes events in the journal while analytics are permitted.
class LocalEngineAnalyticsClient final : public IEngineAnalyticsClient {
 public:
  explicit LocalEngineAnalyticsClient(EventJournal& journal) : _channel(journal, "engine") {}

  void SetPermissions(const EngineAnalyticsPermissions& permissions) override {
    _channel.SetOpen(permissions.Analytics);
  }

  void SendCustomEvent(std::string_view name, const EventParameters& data) override { _channel.Send(name, {}, data); }

 private:
  EventChannel _channel;
};

}  // namespace tessaro
