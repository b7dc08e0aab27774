#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "sdk/event_parameters.h"

namespace tessaro {

/// The social network's app-event client. It has no switch for consent: without consent it must not be initialised.
class IFacebookClient {
 public:
  virtual ~IFacebookClient() = default;

  virtual bool IsInitialized() const = 0;

  /// `onComplete` may be called on any thread, and may log events there.
  virtual void Initialize(std::function<void()> onComplete) = 0;

  virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                           const EventParameters& parameters) = 0;
};

}  // namespace tessaro
