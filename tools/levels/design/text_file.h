#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tessaro {

/// The lines of a file without comments, which start with ';', and without trailing spaces. Empty lines are dropped.
/// Throws `std::runtime_error` when the file cannot be read.
std::vector<std::string> ReadContentLines(const std::filesystem::path& file);

}  // namespace tessaro
