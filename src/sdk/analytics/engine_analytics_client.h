#pragma once

#include <string_view>

#include "sdk/event_parameters.h"

namespace tessaro {

/// What the engine's analytics service may collect.
struct EngineAnalyticsPermissions {
  bool Analytics = false;
  bool DeviceStatistics = false;
  bool LimitUserTracking = true;
  bool PerformanceReporting = false;
};

/// The client of the engine's own analytics service.
class IEngineAnalyticsClient {
 public:
  virtual ~IEngineAnalyticsClient() = default;

  virtual void SetPermissions(const EngineAnalyticsPermissions& permissions) = 0;
  virtual void SendCustomEvent(std::string_view name, const EventParameters& data) = 0;
};

}  // namespace tessaro
