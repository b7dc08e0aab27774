#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

/// The second attribution client, which knows events by their names.
class ITenjinClient {
 public:
  virtual ~ITenjinClient() = default;

  virtual void SetApiKey(std::string_view key) = 0;
  virtual void OptIn() = 0;
  virtual void OptOut() = 0;

  /// Starts a session.
  virtual void Connect() = 0;

  virtual void SendEvent(std::string_view name, const std::optional<std::string>& value) = 0;
};

}  // namespace tessaro
