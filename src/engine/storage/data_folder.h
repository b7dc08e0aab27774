#pragma once

#include <filesystem>

namespace tessaro {

/// Where the saved game lives unless the player names a folder: `$XDG_DATA_HOME/tessaro`.
std::filesystem::path DefaultDataFolder();

/// Makes the data folder, and keeps other instances of the game out of it until it is destroyed or the process dies.
class DataFolderLock {
 public:
  /// Throws a `StartupError` if another instance has the folder, or if it is a file.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int _descriptor = -1;
};

}  // namespace tessaro
