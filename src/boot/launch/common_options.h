#pragma once

#include "boot/launch/command_line.h"

namespace tessaro {

/// The options that the game and the driver share. They write to `options`.
std::vector<ValueOption> CommonOptions(LaunchOptions& options);

/// Fills in the folders that the command line did not name.
void UseDefaultFolders(LaunchOptions& options);

}  // namespace tessaro
