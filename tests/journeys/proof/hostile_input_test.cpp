/*
 * Starts the game on damaged input and checks that it plays on or says which file is at fault. One
 * test fills the preferences database with odd values through SQLite, then lets an autoplayer and
 * a random monkey play. The other damages one asset at a time in a copy and accepts a normal
 * start, a logged error or a StartupError, as long as the error names the file or, for a theme,
 * its folder.
 */
#include <sqlite3.h>

#include "autoplay/autoplayer.h"
#include "autoplay/monkey.h"
#include "engine/core/resources.h"
#include "engine/core/startup_error.h"
#include "journey.h"
#include "support/asset_copy.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const std::vector<std::string> kStoredKeys = {"HighestLevel",
                                              "LevelCompelte0",
                                              "LevelCompelte2",
                                              "MoneyClaimedLevel2",
                                              "ActiveHintForLevel_0",
                                              "TutorialComplete",
                                              "LevelUnlockSeen",
                                              "UndoCount",
                                              "FirstSession",
                                              "DailyLevelDay",
                                              "LastLogInDate",
                                              "Money",
                                              "LoginGifts.LastGift",
                                              "Game.Theme.Unlocked",
                                              "Game.Theme.Seen",
                                              "Tessaro.Theme.Id",
                                              "Tessaro.Audio.Muted",
                                              "Tessaro.Vibration.Enabled",
                                              "Tessaro.Localization.Language",
                                              "Tessaro.Gdpr.Consent",
                                              "Tessaro.Ads.InterstitialsSeen",
                                              "Tessaro.AppRating.IsAppRated",
                                              "Gdpr.ForceGdprPopup"};

/// As SQL.
const std::vector<std::string> kHostileValues = {"0",
                                                 "1",
                                                 "-1",
                                                 "2147483647",
                                                 "-2147483648",
                                                 "9223372036854775807",
                                                 "1.5",
                                                 "NULL",
                                                 "x'00ff'",
                                                 "''",
                                                 "'../config/game.toml'",
                                                 "', ,,Dark,'",
                                                 "'9223372036854775807'",
                                                 "'-1'",
                                                 "'99/99/9999 99:99:99'",
                                                 "'12/31/9999 23:59:59'",
                                                 "'01/01/0001 00:00:00'",
                                                 "CAST(x'c328ff00' AS TEXT)",
                                                 "hex(zeroblob(100000))"};

class HostileInput : public Journey {
 protected:
  // Replaces the whole table with one row per key. `nextValue` is called once for each key, so it
  // can repeat one value or draw a new one. The game is closed first, because a second connection
  // writes to its database.
  void StoreUnderEveryKey(const std::function<std::string()>& nextValue) {
    Quit();
    // The SQL below needs the preferences table, which sqlite3_open would not create in a new
    // file, so a save that changes nothing comes first.
    Save([](Preferences&) {});
    std::string sql = "DELETE FROM preferences;";
    for (const std::string& key : kStoredKeys) {
      // The value goes in without added quotes, so each entry decides its own SQL type: -1 is a
      // number, '-1' a text and NULL no value.
      sql += fmt::format("INSERT INTO preferences VALUES ('{}', {});", key, nextValue());
    }
    sqlite3* database = nullptr;
    sqlite3_open((_data.Path() / "preferences.db").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
  }

  void ExpectToPlay() {
    Launch();
    Monkey monkey(Game(), _random.Int());
    Autoplayer player(Game());
    player.PlayUntil(Autoplayer::IsOnPlayableBoard);
    player.PlayUntil([](const Snapshot& state) { return state.Complete; });
    player.PlayUntil(Autoplayer::IsOnPlayableBoard);
    for (int i = 0; i < 40; ++i) monkey.Act();
    // Both amounts are optional, and an empty optional compares below 0, so a missing amount fails
    // here just as a negative one does.
    EXPECT_GE(State().Money, 0);
    EXPECT_GE(State().Undos, 0);
    Quit();
  }

  /// Cut short, overwritten here and there, or empty.
  std::string Mangle(std::string bytes, int variant) {
    // Variant 0 gives an empty file, 2, 4 and 6 keep a random part from the start, and 1, 3, 5 and
    // 7 overwrite that many random places, which may coincide. The odd variants index into the
    // bytes, so these must not be empty.
    const int size = static_cast<int>(bytes.size());
    if (variant % 2 == 0) return bytes.substr(0, variant == 0 ? 0 : _random.Int(size));
    for (int i = 0; i < variant; ++i) bytes[_random.Int(size)] = static_cast<char>(_random.Int(256));
    return bytes;
  }

  // GoogleTest builds the fixture anew for each test, so both tests begin at seed 1 whatever ran
  // before.
  RandomService _random{1};
};

TEST_F(HostileInput, NoStoredValueStopsTheGame) {
  for (const std::string& value : kHostileValues) {
    SCOPED_TRACE(value);
    StoreUnderEveryKey([&] { return value; });
    ExpectToPlay();
  }
  // Mixed, since one key's value can hide what another's does.
  for (int mixture = 0; mixture < 20; ++mixture) {
    SCOPED_TRACE(mixture);
    StoreUnderEveryKey([&] { return _random.Element(kHostileValues); });
    ExpectToPlay();
  }
}

TEST_F(HostileInput, AMangledAssetIsPlayedOrNamed) {
  const AssetCopy assets;
  _options.Launch.AssetsFolder = assets.Path();
  _options.Launch.Device.Language = "German";
  // The bytes to damage are read from the shipped assets, so each variant starts from the intact
  // file and not from the variant before.
  const Resources originals(ShippedAssets());
  std::vector<std::string> files = originals.List("config", ".toml");
  files.insert(files.end(), {originals.List("themes", ".toml").front(), "text/base.txt", "text/German.txt",
                             "levels/regular/000.png"});

  for (const std::string& file : files) {
    const std::string name = fs::path(file).filename();
    for (int variant = 0; variant < 8; ++variant) {
      SCOPED_TRACE(fmt::format("{}, variant {}", file, variant));
      // A new folder per variant keeps one run's save out of the next and lets the check below
      // expect it empty. It is declared outside the try, so the driver is gone before the folder
      // is.
      const TemporaryFolder data;
      _options.Launch.DataFolder = data.Path();
      assets.Write(file, Mangle(*originals.Read(file), variant));
      try {
        Driver game(_options);
        game.Wait(2);
        EXPECT_TRUE(game.State().Ready);
        // Damage can be harmless, such as a changed letter in a comment, so a start without errors
        // is accepted too, provided that play gets as far as level 1.
        if (game.ErrorCount() > 0) {
          EXPECT_THAT(game.LastError(), HasSubstr(name));
        } else {
          Autoplayer(game).PlayUntil([](const Snapshot& state) { return state.Level == 1; });
        }
      } catch (const StartupError& error) {
        // Other themes build on the first, so its loss may show in one of them.
        EXPECT_THAT(error.what(), HasSubstr(file.starts_with("themes") ? "themes" : name));
        EXPECT_TRUE(fs::is_empty(data.Path())) << "the saved game is left alone";
      }
    }
    // Otherwise the next file would be tested beside a damaged one, and the error might name the
    // wrong file.
    assets.Restore(file);
  }
}

}  // namespace
}  // namespace tessaro
