#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// A line of a text table that has no "=".
class InvalidKeyError : public std::runtime_error {
 public:
  explicit InvalidKeyError(const std::string& line) : std::runtime_error("Invalid key: " + line) {}
};

/// A table of key=value lines. "#" begins a comment line, a backslash at the end of a line continues it, and "${key}"
/// in a value stands for the value of another key of the same table.
class TextTable {
 public:
  TextTable() = default;

  /// Throws `InvalidKeyError`.
  explicit TextTable(std::string_view text);

  std::optional<std::string> Find(std::string_view key) const;
  std::vector<std::string> Keys() const;

 private:
  std::string FillPlaceholders(std::string_view value) const;

  std::map<std::string, std::string, std::less<>> _values;
};

/// `text` with every occurrence of `pattern` replaced.
std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement);

}  // namespace tessaro
