#pragma once

#include "driver/driver.h"
#include "support/files.h"

namespace tessaro {

/// A saved game in a temporary folder, and the options that start it.
class SavedGame {
 public:
  /// With none completed it is a fresh install.
  explicit SavedGame(int completedLevels);

  DriverOptions Options;

 private:
  TemporaryFolder _folder;
};

}  // namespace tessaro
