/*
 * Runs Preferences against real files in a temporary folder and compares what it holds in memory
 * with what a separate reader finds on disk. A value set through a short-lived
 * Preferences{_folder} is written when that object ends, which is how the tests prepare a file
 * without calling Commit. They then spoil the file, take away the room to write or kill the
 * process, and look at what the next Preferences makes of it.
 */
#include "engine/storage/preferences.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "engine/core/resources.h"
#include "engine/core/startup_error.h"
#include "support/files.h"

namespace tessaro {
namespace {

/// While it lives, no file can be written, as on a full disk.
class FullDisk {
 public:
  // Lowers only the soft limit and keeps the hard one, so that the destructor may raise it again
  // without special rights.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit none{0, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  // Restores the limit before the signal handler, since a write that met the zero limit under the
  // default handler would end the process.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  // Runs before the constructor's body, so the signal is already ignored when the limit drops and
  // a write past it fails with an error instead.
  void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit _limit{};
};

class PreferencesTest : public testing::Test {
 protected:
  // Opens the file afresh on each call, so it shows what has been saved and not what a live
  // Preferences holds.
  PreferenceMap OnDisk() const { return PreferencesFile(_file, PreferencesFile::Access::ReadWrite).Read(); }

  void RunSql(const char* sql) const {
    sqlite3* database = nullptr;
    sqlite3_open(_file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }

  TemporaryFolder _root;
  // These characters have a meaning of their own in a URI, so a path passed on as one without
  // escaping would name another file.
  std::filesystem::path _folder = _root.Path() / "odd ?#% name";
  std::filesystem::path _file = _folder / "preferences.db";
};

TEST_F(PreferencesTest, AFramesWritesReachTheDiskTogetherAndComeBack) {
  {
    Preferences preferences(_folder);
    preferences.SetInt("Old", 1);
    preferences.Commit();
    preferences.DeleteAll();
    preferences.SetInt("Money", -7);
    preferences.SetString("It's", "12");
    preferences.SetInt("Gone", 1);
    preferences.DeleteKey("Gone");
    // Everything since the first Commit is still in memory only, the deletion of Old included.
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"Old", 1}}));
    preferences.Commit();
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"Money", -7}, {"It's", "12"}}));
  }
  const Preferences preferences(_folder);
  EXPECT_EQ(preferences.GetInt("Money"), -7);
  EXPECT_EQ(preferences.GetString("It's"), "12");
  EXPECT_FALSE(preferences.HasKey("Gone"));
}

TEST_F(PreferencesTest, ValuesOfTheWrongTypeReadAsAbsent) {
  Preferences{_folder}.SetInt("Number", 3);
  // In SQL 1 << 40 is a 64-bit number, 1099511627776, which no 32-bit int can hold, so it must
  // read as absent like the text.
  RunSql(
      "INSERT INTO preferences VALUES ('Text', '4'), ('Real', 1.5), ('Huge', 1 << 40), ('Blob', x'01'), ('Null', "
      "NULL)");
  const Preferences preferences(_folder);
  for (const char* key : {"Text", "Real", "Huge", "Blob", "Null"}) EXPECT_EQ(preferences.GetInt(key, 9), 9) << key;
  EXPECT_EQ(preferences.GetString("Number", "none"), "none");
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheGameStartsFresh) {
  // The first is no database at all, the second has the wrong length, and the third is a sound
  // database whose table has other columns.
  const std::function<void()> damages[] = {
      [&] { _root.Write(_file, std::string(500, 'x')); },
      [&] { std::filesystem::resize_file(_file, 5000); },
      [&] { RunSql("DROP TABLE preferences; CREATE TABLE preferences(other)"); },
  };
  Preferences{_folder}.SetInt("Money", 5);
  for (const auto& damage : damages) {
    damage();
    const auto damaged = Resources(_folder).Read("preferences.db");
    Preferences{_folder}.SetInt("Fresh", 1);
    // Each round spoils the file the round before left behind, so the copy kept aside must be the
    // newest and replace the older one.
    EXPECT_EQ(Resources(_folder).Read("preferences.db.damaged"), damaged);
    EXPECT_EQ(OnDisk(), (PreferenceMap{{"Fresh", 1}}));
  }
}

TEST_F(PreferencesTest, PlayGoesOnWithAFullDiskAndIsSavedOnceThereIsRoom) {
  Preferences{_folder}.SetInt("Money", 5);
  std::optional<FullDisk> fullDisk(std::in_place);
  Preferences preferences(_folder);
  preferences.SetInt("Money", preferences.GetInt("Money") + 1);
  preferences.Commit();
  fullDisk.reset();
  EXPECT_EQ(preferences.GetInt("Money"), 6);
  EXPECT_EQ(OnDisk(), (PreferenceMap{{"Money", 5}}));

  // Nothing is set any more, so one of these commits has to retry the save that failed earlier.
  for (int frame = 0; frame < 300; ++frame) preferences.Commit();
  EXPECT_EQ(OnDisk(), (PreferenceMap{{"Money", 6}}));
}

TEST_F(PreferencesTest, AKillKeepsTheLastCommittedFrame) {
  const auto playAndDie = [&] {
    Preferences preferences(_folder);
    preferences.SetInt("Money", 1);
    preferences.Commit();
    preferences.SetInt("Money", 2);
    std::raise(SIGKILL);
  };
  // The death test runs the lambda in a child process. SIGKILL cannot be caught, so no destructor
  // there gets to save the 2.
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Preferences(_folder).GetInt("Money"), 1);
}

TEST_F(PreferencesTest, RefusesAFolderThatIsInUseOrIsAFile) {
  const DataFolderLock otherInstance(_folder);
  EXPECT_THROW(Preferences{_folder}, StartupError);
  EXPECT_THROW(Preferences{_root.Write("file", "")}, StartupError);
}

}  // namespace
}  // namespace tessaro
