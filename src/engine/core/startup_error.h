#pragma once

#include <stdexcept>

namespace tessaro {

/// Why the game cannot start, in one line for the player that names the file and key or the cause.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tessaro
