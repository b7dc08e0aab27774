#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "sdk/attribution/attribution_log_level.h"
#include "sdk/event_parameters.h"

namespace tessaro {

/// What the attribution client is started with. It always reports to the production environment.
struct AdjustSettings {
  std::string AppToken;
  std::int64_t SecretId = 0;
  std::array<std::int64_t, 4> SecretInfo{};
  AttributionLogLevel LogLevel = AttributionLogLevel::Info;
  std::function<void(std::string_view message)> LogSink;
};

/// The first attribution client, which knows events by their tokens.
class IAdjustClient {
 public:
  virtual ~IAdjustClient() = default;

  virtual void Start(const AdjustSettings& settings) = 0;
  virtual void SetEnabled(bool isEnabled) = 0;
  virtual void TrackEvent(std::string_view eventToken, const EventParameters& callbackParameters) = 0;
};

}  // namespace tessaro
