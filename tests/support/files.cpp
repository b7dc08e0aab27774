/*
 * Locates the assets beside the running program and gives each test its own scratch folder.
 */
#include "support/files.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace tessaro {

namespace fs = std::filesystem;

fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path ShippedAssets() { return BuildFolder() / "assets"; }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "tessaro-test-XXXXXX";
  // mkdtemp puts the real name into the buffer itself.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot create " + pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, remove_all reports a failed deletion without throwing out of the
  // destructor.
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

fs::path TemporaryFolder::Write(const fs::path& name, std::string_view content) const {
  fs::path file = _path / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace tessaro
