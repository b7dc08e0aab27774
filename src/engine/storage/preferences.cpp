/*
 * Serves the saved game from memory and passes changes on to the file. Reads use `_values`, filled
 * at construction; writes alter it and are also noted in `_changes`, which Save hands over as one
 * transaction. A failed save keeps the changes and drops the connection, so a later try opens it
 * anew.
 */
#include "engine/storage/preferences.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/startup_error.h"

namespace tessaro {
namespace {

// Counted in calls of Commit with changes waiting: the 120th after a failure tries again, unless
// Set resets the count sooner.
constexpr int kFramesBetweenRetries = 120;

template <class T>
std::optional<T> Find(const PreferenceMap& values, std::string_view key) {
  const auto entry = values.find(key);
  if (entry == values.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
  return std::get<T>(entry->second);
}

bool HasContent(const std::filesystem::path& file) {
  std::error_code error;
  // On failure file_size returns its largest value, so the error has to be checked too. A missing
  // file counts as empty.
  return std::filesystem::file_size(file, error) > 0 && !error;
}

}  // namespace

// The lock is declared before the other members, so the folder is held before anything in it is
// read.
Preferences::Preferences(const std::filesystem::path& dataFolder)
    : _lock(dataFolder), _path(dataFolder / "preferences.db") {
  Load();
}

Preferences::~Preferences() {
  if (!_changes.IsEmpty()) Save();
}

std::optional<int> Preferences::FindInt(std::string_view key) const { return Find<int>(_values, key); }

std::optional<std::string> Preferences::FindString(std::string_view key) const {
  return Find<std::string>(_values, key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return FindString(key).value_or(std::string(fallback));
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  if (const auto entry = _values.find(key); entry != _values.end() && entry->second == value) return;
  _values[std::string(key)] = value;
  _changes.Values[std::string(key)] = std::move(value);
  _framesUntilRetry = 0;
}

void Preferences::DeleteKey(std::string_view key) {
  _values.erase(std::string(key));
  _changes.Values[std::string(key)].reset();
}

void Preferences::DeleteAll() {
  _values.clear();
  // Earlier changes are dropped because the deletion would wipe them out anyway. Later ones are
  // written after it.
  _changes = {.DeletesAllFirst = true};
}

void Preferences::Commit() {
  if (!_changes.IsEmpty() && --_framesUntilRetry <= 0) Save();
}

void Preferences::Load() {
  try {
    ReadFile();
  } catch (const PreferencesFile::Error& error) {
    // Playing on without a sound saved game would overwrite it with a new player's.
    if (!error.IsDamage) throw StartupError(fmt::format("{} cannot be read: {}", _path.string(), error.what()));
    KeepDamagedFileAside(error.what());
  }
}

void Preferences::ReadFile() {
  try {
    _values = _file.emplace(_path, PreferencesFile::Access::ReadWrite).Read();
  } catch (const PreferencesFile::Error& error) {
    _file.reset();
    // The frozen mode cannot see the log, so reading without it could bring back an older state.
    if (error.IsDamage || HasContent(_path.string() + "-wal")) throw;
    // `_file` stays empty here, so that Save tries a writable connection. With no content at all,
    // the game starts with no values.
    if (HasContent(_path)) _values = PreferencesFile(_path, PreferencesFile::Access::Frozen).Read();
  }
}

void Preferences::KeepDamagedFileAside(std::string_view reason) {
  const std::string path = _path.string();
  Console::WriteLine(fmt::format("Warning: {0} is damaged ({1}), and is kept as {0}.damaged", path, reason));
  std::error_code ignored;
  std::filesystem::rename(path, path + ".damaged", ignored);
  // SQLite finds the log by the database's name, so both are renamed alike. Left behind, it would
  // lie beside the new database.
  std::filesystem::rename(path + "-wal", path + ".damaged-wal", ignored);
  std::filesystem::remove(path + "-shm", ignored);
}

void Preferences::Save() {
  try {
    if (!_file) {
      std::error_code ignored;  // Opening the file reports it.
      std::filesystem::create_directories(_path.parent_path(), ignored);
      _file.emplace(_path, PreferencesFile::Access::ReadWrite);
    }
    _file->Write(_changes);
    _changes = {};
    _isFailing = false;
    _framesUntilRetry = 0;
  } catch (const PreferencesFile::Error& error) {
    _file.reset();
    _framesUntilRetry = kFramesBetweenRetries;
    // Only the first of several failures in a row is reported; a successful save resets this.
    if (std::exchange(_isFailing, true)) return;
    Console::WriteLine(fmt::format("Warning: {} cannot be saved for now: {}", _path.string(), error.what()));
  }
}

}  // namespace tessaro
