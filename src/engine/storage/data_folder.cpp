#include "engine/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/startup_error.h"

namespace tessaro {
namespace {

std::filesystem::path PathInEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value == nullptr ? "" : value;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
  if (const auto data = PathInEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "tessaro";
  if (const auto home = PathInEnvironment("HOME"); !home.empty()) return home / ".local/share/tessaro";
  throw StartupError("There is no place for the saved game: set HOME, or name a folder with --data");
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;  // On a full or read-only disk the game is played without saving.
  std::filesystem::create_directories(folder, ignored);

  // Locking the folder itself needs no write access, and leaves nothing behind after a crash.
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) {
    if (errno == ENOTDIR) throw StartupError(fmt::format("{} is not a folder", folder.string()));
    return;
  }
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_descriptor);
    throw StartupError(fmt::format("The game is already running with the saved game in {}", folder.string()));
  }
}

DataFolderLock::~DataFolderLock() {
  if (_descriptor >= 0) close(_descriptor);
}

}  // namespace tessaro
