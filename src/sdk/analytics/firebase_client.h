#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/event_parameters.h"

namespace tessaro {

/// Whether the device has what the analytics and push clients need.
struct DependencyStatus {
  bool IsAvailable = false;
  std::string Name;  ///< The client's own word for the state, for the log.
};

/// The main analytics client, on which push messaging depends too.
class IFirebaseClient {
 public:
  // The events and parameters to which the service gives a meaning of its own.
  static constexpr const char* kEventViewItem = "view_item";
  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kEventAddToWishlist = "add_to_wishlist";
  static constexpr const char* kParameterContent = "content";
  static constexpr const char* kParameterContentType = "content_type";
  static constexpr const char* kParameterCurrency = "currency";
  static constexpr const char* kParameterValue = "value";

  virtual ~IFirebaseClient() = default;

  /// `onChecked` may be called on any thread.
  virtual void CheckDependencies(std::function<void(const DependencyStatus&)> onChecked) = 0;

  virtual void SetCollectionEnabled(bool isEnabled) = 0;
  virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

}  // namespace tessaro
