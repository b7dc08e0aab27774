/*
 * Keeps preferences in a single SQLite table. Check turns failed result codes into Error, so each
 * step runs only if the one before it succeeded. Opening for writing prepares the table, Read
 * verifies the file before loading it, and Write applies changes in one transaction. Statements
 * are locals because sqlite3_close refuses to close a connection that still has some open.
 */
#include "engine/storage/preferences_file.h"

#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

namespace tessaro {
namespace {

constexpr int kBusyMilliseconds = 50;

// Reports the remaining codes, such as a busy database or a full disk, as no damage, which makes
// Preferences keep the file in place.
int Check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // The statements are fixed, so a plain error means that the table is not ours.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw PreferencesFile::Error(sqlite3_errmsg(database), isDamage);
}

void Execute(sqlite3* database, const char* sql) {
  Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : _database(database) {
    Check(database, sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
  }
  // If preparing fails, the constructor throws and this does not run, but SQLite then leaves no
  // statement to release.
  ~Statement() { sqlite3_finalize(_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int parameter, int number) { Check(_database, sqlite3_bind_int(_statement, parameter, number)); }

  void Bind(int parameter, const std::string& text) {
    // SQLITE_STATIC makes no copy, so the text must stay unchanged until the statement has run. In
    // Write it belongs to `changes`, which outlives the statement.
    Check(_database, sqlite3_bind_text64(_statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  /// Whether there is another row.
  bool Step() { return Check(_database, sqlite3_step(_statement)) == SQLITE_ROW; }

  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // The length is asked for after the text, so that it counts the UTF-8 bytes. It also keeps any
    // zero bytes within the text.
    return text == nullptr ? "" : std::string(text, sqlite3_column_bytes(_statement, column));
  }

  std::optional<PreferenceValue> Value(int column) {
    const int type = sqlite3_column_type(_statement, column);
    if (type == SQLITE_TEXT) return Text(column);
    const sqlite3_int64 number = sqlite3_column_int64(_statement, column);
    // A stored 3000000000 does not fit a 32-bit `int` and is left out, as are reals, blobs and
    // nulls.
    if (type == SQLITE_INTEGER && std::in_range<int>(number)) return static_cast<int>(number);
    return std::nullopt;
  }

 private:
  sqlite3* _database;
  sqlite3_stmt* _statement = nullptr;
};

std::string ToUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  // Every byte is escaped, so that a `?`, `#` or `%` in a folder's name is not read as URI syntax:
  // `/a` becomes `file:%2f%61`.
  for (const unsigned char byte : path.native()) uri += fmt::format("%{:02x}", byte);
  return uri;
}

}  // namespace

PreferencesFile::PreferencesFile(const std::filesystem::path& path, Access access) : _database(nullptr, sqlite3_close) {
  const bool isFrozen = access == Access::Frozen;
  const std::string uri = ToUri(path) + (isFrozen ? "?immutable=1" : "");
  const int mode = isFrozen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(uri.c_str(), &database, mode | SQLITE_OPEN_URI, nullptr);
  // SQLite usually hands over a connection even when opening fails. It is owned before the check,
  // which reads the message from it and may throw.
  _database.reset(database);
  Check(database, result);
  if (isFrozen) return;

  sqlite3_busy_timeout(database, kBusyMilliseconds);
  // In WAL mode, NORMAL may lose the latest commits in a power cut but does not corrupt the
  // database.
  Execute(database,
          "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
          "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
}

PreferenceMap PreferencesFile::Read() {
  Statement check(_database.get(), "PRAGMA integrity_check(1)");
  if (!check.Step() || check.Text(0) != "ok") throw Error("it fails the integrity check", true);

  PreferenceMap values;
  for (Statement rows(_database.get(), "SELECT key, value FROM preferences"); rows.Step();) {
    if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
  }
  return values;
}

void PreferencesFile::Write(const PreferenceChanges& changes) {
  sqlite3* database = _database.get();
  // Takes the write lock at the start, so a busy database is noticed before anything is changed.
  Execute(database, "BEGIN IMMEDIATE");
  if (changes.DeletesAllFirst) Execute(database, "DELETE FROM preferences");
  for (const auto& [key, value] : changes.Values) {
    Statement change(database, value ? "REPLACE INTO preferences(key, value) VALUES(?, ?)"
                                     : "DELETE FROM preferences WHERE key = ?");
    change.Bind(1, key);
    if (value) std::visit([&](const auto& content) { change.Bind(2, content); }, *value);
    change.Step();
  }
  Execute(database, "COMMIT");
}

}  // namespace tessaro
