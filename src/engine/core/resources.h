#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// The assets folder. Names are relative to it and cannot lead out of it, since some come from the saved game.
///
/// A kind of resource `T` offers `static std::unique_ptr<T> Load(const Resources&, std::string_view name)`, which gives
/// null when there is none of that name.
class Resources {
 public:
  explicit Resources(std::filesystem::path root) : _root(std::move(root)) {}

  const std::filesystem::path& Root() const { return _root; }

  /// The path of a file such as "text/base.txt", if it exists.
  std::optional<std::filesystem::path> Find(std::string_view name) const;

  /// The bytes of a file, if it can be read.
  std::optional<std::string> Read(std::string_view name) const;

  /// The names of the files of a folder that end in `extension`, in name order, each as `Find` takes it.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

 private:
  std::filesystem::path _root;
};

}  // namespace tessaro
