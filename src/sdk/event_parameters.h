#pragma once

#include <string>
#include <variant>
#include <vector>

namespace tessaro {

/// One named value of an analytics event.
struct EventParameter {
  std::string Key;
  std::variant<std::string, int, double> Value;
};

/// The parameters of an event, in the order in which they are sent.
using EventParameters = std::vector<EventParameter>;

}  // namespace tessaro
