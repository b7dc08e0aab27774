#pragma once

#include <map>
#include <string>

namespace tessaro {

/// A message that the push service has delivered to this device.
struct PushMessage {
  std::string Id;
  std::map<std::string, std::string> Data;

  bool operator==(const PushMessage&) const = default;
};

}  // namespace tessaro
