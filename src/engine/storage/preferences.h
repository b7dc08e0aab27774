#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/run_instance.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences_file.h"

namespace tessaro {

/// The saved game and the settings: integers and texts by key. A value of the other type reads as absent.
class Preferences : public RunInstance<Preferences> {
 public:
  /// Throws a `StartupError` if the folder is in use, or holds a sound saved game that cannot be read.
  explicit Preferences(const std::filesystem::path& dataFolder);
  ~Preferences();

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  std::optional<int> FindInt(std::string_view key) const;
  std::optional<std::string> FindString(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const { return FindInt(key).value_or(fallback); }
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Saves the frame's writes together. What the disk refuses is kept, and tried again with later frames.
  void Commit();

 private:
  void Set(std::string_view key, PreferenceValue value);
  void Load();
  void ReadFile();
  void KeepDamagedFileAside(std::string_view reason);
  void Save();

  DataFolderLock _lock;
  std::filesystem::path _path;
  std::optional<PreferencesFile> _file;
  PreferenceMap _values;
  PreferenceChanges _changes;
  bool _isFailing = false;
  int _framesUntilRetry = 0;
};

}  // namespace tessaro
