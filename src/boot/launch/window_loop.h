#pragma once

#include "boot/launch/launch_options.h"

namespace tessaro {

/// Plays the game in a window until the player quits, and returns the exit status. Throws `StartupError`.
int RunInWindow(const LaunchOptions& options);

}  // namespace tessaro
