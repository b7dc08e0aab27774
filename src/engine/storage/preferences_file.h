#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace tessaro {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// What has happened to the preferences since they were last written.
struct PreferenceChanges {
  bool DeletesAllFirst = false;
  /// No value stands for a deleted key.
  std::map<std::string, std::optional<PreferenceValue>> Values;

  bool IsEmpty() const { return !DeletesAllFirst && Values.empty(); }
};

/// An open connection to the SQLite file of the preferences. Every operation throws `Error` when it fails.
class PreferencesFile {
 public:
  struct Error : std::runtime_error {
    Error(const char* message, bool isDamage) : std::runtime_error(message), IsDamage(isDamage) {}

    /// Whether the file's content is at fault, and not the disk.
    bool IsDamage;
  };

  enum class Access {
    ReadWrite,
    /// Needs no room on the disk and no write access, but does not see the write-ahead log.
    Frozen,
  };

  PreferencesFile(const std::filesystem::path& path, Access access);

  /// Leaves out the values that are neither an `int` nor a text.
  PreferenceMap Read();

  /// One transaction. After a failure the connection must be closed, which takes back what was written.
  void Write(const PreferenceChanges& changes);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace tessaro
