/*
 * Edits a copy of the game's assets and checks what loading them reports. `Error` turns one whole
 * load into a string, which is empty on success, so that a test can break a file and compare the
 * message. The tests go from single bad values through missing files to the inheritance and
 * palettes of themes. Edits stay in the copy until they are restored or overwritten, so the order
 * of the steps within a test matters.
 */
#include "app/config/game_assets.h"

#include <gmock/gmock.h>

#include "app/assets/assets.h"
#include "engine/core/startup_error.h"
#include "support/asset_copy.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Loads assets that a test has edited.
class EditedAssets : public testing::Test {
 protected:
  // Just a `StartupError` becomes text; another exception leaves this method and fails the test.
  // `assets` has to live during the load, which takes no argument and so finds it by itself.
  std::string Error() const {
    try {
      const Assets assets(_folder.Path());
      GameAssets::Load();
      return "";
    } catch (const StartupError& error) {
      return error.what();
    }
  }

  AssetCopy _folder;
};

TEST_F(EditedAssets, ABadValueIsReportedInOneLineWithItsFileAndKey) {
  // Each case sets one line in one file. Besides zeros, misspelt keys and wrong types there is a
  // number too large for 32 bits: 4294967336 is 2^32 + 40, so a careless narrowing would pass it
  // off as 40.
  const std::pair<std::string, std::string> cases[] = {
      {"config/app.toml", "TargetFrameRate = 0"},
      {"config/app.toml", "TargetFrameRat = 60"},
      {"config/game.toml", "GiftLevelInteral = 0"},
      {"config/game.toml", "RatePopupLevelInterval = 0"},
      {"config/game.toml", "LevelCompleteXpromoFrequency = 0"},
      {"config/game.toml", "LevelTiers = []"},
      {"config/game.toml", "LevelTiers = [0, 20, 20]"},
      {"config/game.toml", "LevelTiers = [0, 2000000000]"},
      {"config/game.toml", "LevelTiers = 5"},
      {"config/game.toml", "DailyLevelMax = 60"},
      {"config/game.toml", "LoginGiftMoney = 4294967336"},
      {"config/game.toml", "UndoRefillCount = 2.5"},
      {"config/game.toml", "GiftHasSkin = [true, 1]"},
      {"config/game.toml", "GiftSkinChance = nan"},
      {"config/game.toml", "ReferenceResolution = [1080, 0]"},
      {"config/game.toml", "ReferenceResolution = [1080]"},
      {"config/view.toml", "ScaleBounceDuration = 0"},
      {"config/view.toml", "LevelCompleteDelay = inf"},
      {"config/view.toml", "BadgeColors = ['#12345g']"},
      {"config/levels.toml", "EmptyColor = '#fff'"},
      {"config/levels.toml", "ShapeColors = ['#ff0000']"},
      {"config/audio.toml", R"(Impact = "no\nsuch")"},
      {"config/scenes.toml", "EndIndex = 1"},
      {"config/services.toml", "BannerPosition = 'Left'"},
      {"themes/00_default.toml", "Id = 'Light'"},
      {"themes/00_default.toml", "Copy = { Font = 'Nope', Color = 'Ink', MaxSize = 48 }"},
      {"themes/01_dark.toml", "Id = 'Default'"},
      {"themes/01_dark.toml", "Id = 'Dark, too'"},
      {"themes/01_dark.toml", "Base = 'Dark'"},
      {"themes/01_dark.toml", "PopupSprite = 'nope'"},
      {"themes/01_dark.toml", "PopupColor = 'Nope'"},
      {"themes/01_dark.toml", "PopupAnimationEase = 'Nope'"},
      {"themes/01_dark.toml", "Button = { UpColour = 'Ink' }"},
  };
  // The untouched copy has to load, or a case could fail for a reason other than its own line.
  ASSERT_EQ(Error(), "");
  for (const auto& [file, line] : cases) {
    _folder.Set(file, line);
    // The key is the text before the first space, such as `LevelTiers` in "LevelTiers = 5".
    const std::string key = line.substr(0, line.find(' '));
    EXPECT_THAT(Error(), AllOf(HasSubstr(file + ": " + key), Not(HasSubstr("\n")))) << line;
    // Without this the next case would still meet the fault of this one.
    _folder.Restore(file);
  }
}

TEST_F(EditedAssets, AMissingOrMalformedFileIsNamed) {
  _folder.Write("config/scenes.toml", "StartIndex = 1\n");
  EXPECT_EQ(Error(), "config/scenes.toml: EndIndex is missing");
  // The second line lacks its equals sign, so this is a syntax error, reported by line instead of
  // by key.
  _folder.Write("config/scenes.toml", "StartIndex = 1\nEndIndex 2\n");
  EXPECT_THAT(Error(), HasSubstr("config/scenes.toml: line 2"));
  fs::remove(_folder.Path() / "config/scenes.toml");
  EXPECT_THAT(Error(), HasSubstr("config/scenes.toml"));
  // The scenes file is still gone here, yet the message has to name the level folder.
  fs::remove_all(_folder.Path() / "levels/regular");
  EXPECT_THAT(Error(), HasSubstr("levels/regular"));
}

TEST_F(EditedAssets, TheDefaultAndDarkThemesAreRequired) {
  fs::remove_all(_folder.Path() / "themes");
  EXPECT_THAT(Error(), HasSubstr("\"Default\""));
  // With the first required theme back, the search gets as far as the second.
  _folder.Restore("themes/00_default.toml");
  EXPECT_THAT(Error(), HasSubstr("\"Dark\""));
}

TEST_F(EditedAssets, APaletteMayHoldNeitherCirclesNorUnusedNames) {
  const std::string head = "Id = 'New'\nBase = 'Default'\n[Palette]\n";
  // Each name refers to the other, so neither ever reaches a colour. The check stops at "Palette."
  // because either name may be the one reported.
  _folder.Write("themes/new.toml", head + "Ink = 'Ground'\nGround = 'Ink'");
  EXPECT_THAT(Error(), HasSubstr("themes/new.toml: Palette."));
  _folder.Write("themes/new.toml", head + "Grund = '#000000'");
  EXPECT_EQ(Error(), "themes/new.toml: Palette.Grund is an unknown key");
}

TEST_F(EditedAssets, AThemeRestylesWhatItInheritsThroughItsPalette) {
  _folder.Write("themes/new.toml", R"(
    Id = "New"
    Base = "Dark"
    Title = { MaxSize = 99 }
    PopupColor = { From = "Ink", Toward = "#0000ff00", By = 0.25 }
    Palette = { Ink = "#ff0000" })");
  const Assets assets(_folder.Path());
  const GameAssets config = GameAssets::Load();
  // These two positions rely on the themes standing in the order of their file names: 00, 01, then
  // new.
  const IThemeConfig& dark = config.Themes[1];
  const IThemeConfig& theme = config.Themes.back();

  EXPECT_EQ(theme.Title.MaxSize, 99);
  EXPECT_EQ(theme.Title.Font, dark.Title.Font);
  // The new theme sets no title colour; it inherits a reference to `Ink` and so turns red with its
  // own palette.
  EXPECT_EQ(theme.Title.Color, Color::FromRgb(0xff0000));
  // `Ink` is (1, 0, 0, 1) and the target (0, 0, 1, 0). A quarter of the way gives 1 - 0.25 = 0.75
  // for red and alpha, and 0.25 for blue.
  EXPECT_EQ(theme.PopupColor, (Color{0.75F, 0, 0.25F, 0.75F}));
  EXPECT_EQ(theme.CameraBackgroundColor, dark.CameraBackgroundColor);
  // Comparing addresses shows that the theme hands out its own content and not that of its base.
  EXPECT_EQ(&theme.StyleContent(UiLabelStyle::MoneyText), &theme.MoneyText);
  EXPECT_EQ(&theme.StyleContent(static_cast<UiLabelStyle>(20)), &theme.Copy);
}

TEST_F(EditedAssets, MissingClipsDoNotStopTheStart) {
  fs::remove_all(_folder.Path() / "video");
  EXPECT_EQ(Error(), "");
}

}  // namespace
}  // namespace tessaro
