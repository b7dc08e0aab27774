#pragma once

#include <filesystem>
#include <string_view>

namespace tessaro {

/// The folder of the built programs.
std::filesystem::path BuildFolder();

/// The game's complete assets, typefaces included.
std::filesystem::path ShippedAssets();

/// A fresh folder that is deleted, with all it holds, at the end of its scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

  /// Writes a file below the folder and returns its path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

 private:
  std::filesystem::path _path;
};

}  // namespace tessaro
