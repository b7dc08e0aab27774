/*
 * Finds, reads and lists files below the root folder. Every name is checked before it is joined to
 * the root, and a refused name gives the same empty result as a missing file.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tessaro {

namespace fs = std::filesystem;

namespace {

bool StaysInside(std::string_view name) {
  const fs::path path(name);
  // An absolute path would replace the root when joined to it. A ".." is refused anywhere, even in
  // "a/../b".
  return name.find('\0') == std::string_view::npos && path.is_relative() &&
         std::none_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
}

}  // namespace

std::optional<fs::path> Resources::Find(std::string_view name) const {
  std::error_code ignored;
  if (!StaysInside(name) || !fs::is_regular_file(_root / name, ignored)) return std::nullopt;
  return _root / name;
}

std::optional<std::string> Resources::Read(std::string_view name) const {
  const std::optional<fs::path> path = Find(name);
  if (!path) return std::nullopt;
  const std::ifstream file(*path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> names;
  if (!StaysInside(folder)) return names;
  std::error_code ignored;
  // With an error code, a folder that cannot be opened gives an empty list and no exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(_root / folder, ignored)) {
    // The extension is compared with its dot, as in ".txt".
    if (entry.path().extension() == extension) names.push_back(folder / entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace tessaro
