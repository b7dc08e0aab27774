/*
 * Covers the main menu, the splash before it and the settings page: ways back, switches, theme,
 * language and privacy. The fixture saves three completed levels in its constructor, so a test's
 * Start leads to the menu instead of a first level. Tests that ask what survives start the game
 * twice on the same folder, and changes to the options take effect only with the next start.
 */
#include "engine/storage/preferences.h"
#include "journey.h"

namespace tessaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class Menus : public Journey {
 protected:
  Menus() { SaveCompletedLevels(3); }

  void OpenSettings() {
    Tap("SettingsButton");
    WaitForButton("SoundButton");
  }

  void ExpectMainMenu() {
    Wait(1);
    EXPECT_THAT(State().Screens, ElementsAre("MainMenu"));
    EXPECT_TRUE(HasButton("PlayButton"));
  }

  /// Begins a swipe back, and turns round before letting go.
  void PullAndLetSnapBack() {
    using enum InputEvent::Type;
    // The finger goes right from 300 to 340, then back to 330 before it lifts, so the last
    // movement points away from closing. One frame per event lets the game see each step by
    // itself.
    for (const auto& [kind, x] :
         {std::pair{PointerDown, 300}, {PointerMove, 340}, {PointerMove, 330}, {PointerUp, 330}}) {
      Game().MovePointer(kind, Vec2(x, 740));
      Game().RunFrames(1);
    }
  }
};

TEST_F(Menus, TheSplashShowsTheNameUntilTheMenuComes) {
  // Start would wait until the game is ready, and the splash would be over by then.
  Launch();
  Game().RunFrames(2);
  EXPECT_FALSE(State().Ready);
  EXPECT_THAT(State().Texts, Contains("Tessaro"));
  ExpectMainMenu();
}

TEST_F(Menus, TheSettingsCloseByButtonKeyOrSwipeAndTheMenuByNone) {
  const std::function<void()> waysBack[] = {
      [this] { Tap("BackButton"); },
      [this] { Game().PressKey(Key::Escape); },
      [this] {
        Game().Drag({10, 480}, {300, 480});
      },
  };
  Start();
  const Snapshot before = State();
  for (const auto& goBack : waysBack) {
    OpenSettings();
    EXPECT_THAT(State().Screens, ElementsAre("MainMenu", "SettingsScreen"));
    EXPECT_FALSE(HasButton("PlayButton"));
    goBack();
    ExpectMainMenu();
  }
  // Three rounds through the settings must leave as many objects and entities as before, or
  // closing the page leaks some.
  EXPECT_EQ(State().Objects, before.Objects);
  EXPECT_EQ(State().Entities, before.Entities);

  EXPECT_FALSE(HasButton("BackButton"));
  // On the menu the key and the swipe must do nothing. The first way back is left out because
  // there is no button to tap.
  waysBack[1]();
  waysBack[2]();
  ExpectMainMenu();
}

TEST_F(Menus, ASwipeThatInterruptsTheEntranceLeavesTheSettingsWhole) {
  Start();
  Tap("SettingsButton");
  // A tenth of a second catches the page while it is still coming in.
  Wait(0.1);
  PullAndLetSnapBack();
  Wait(1);
  ASSERT_TRUE(HasButton("RateButton"));
  EXPECT_EQ(State().FindButton("RateButton")->Center.x, 270);
  Tap("RateButton");
  EXPECT_THAT(State().Urls, ElementsAre("market://details?id=com.tindral.tessaro"));
}

TEST_F(Menus, SoundAndVibrationSurviveARestart) {
  Start();
  OpenSettings();
  EXPECT_FALSE(HasButton("SoundSwitch"));
  const VisibleButton soundRow = *State().FindButton("SoundButton");
  // For a row 400 wide this is 150 to the right of its center. The switch is no button of its own,
  // so the row has to take the tap there.
  Game().Tap(soundRow.Center + Vec2Int(soundRow.Size.x * 3 / 8, 0));  // On its switch.
  Tap("VibrationButton");
  EXPECT_EQ(Stored("Tessaro.Audio.Muted"), "1");
  EXPECT_EQ(Stored("Tessaro.Vibration.Enabled"), "0");

  // Each tap now undoes what was stored.
  Start();
  OpenSettings();
  Tap("SoundButton");
  // Vibration is still off from the first run, so the sound row gives none. Switching it on is
  // what brings the first.
  EXPECT_THAT(State().Vibrations, IsEmpty());
  Tap("VibrationButton");
  Wait(1);
  EXPECT_THAT(State().Vibrations, Not(IsEmpty()));
  EXPECT_EQ(Stored("Tessaro.Audio.Muted"), "0");
}

TEST_F(Menus, TheDarkThemeIsSwitchedForOneRun) {
  Start();
  OpenSettings();
  for (const char* theme : {"Dark", "Default", "Dark"}) {
    Tap("DarkThemeButton");
    EXPECT_EQ(State().Theme, theme);
  }
  // Dark was the last choice before this restart, so a stored theme would show here.
  Start();
  EXPECT_EQ(State().Theme, "Default");
}

TEST_F(Menus, TheFirstLanguageStaysUntilItsPreferenceChanges) {
  _options.Launch.Device.Language = "German";
  Start();
  // The first start settled on German, and a device that now speaks French must not change that.
  _options.Launch.Device.Language = "French";
  Start();
  OpenSettings();
  EXPECT_THAT(State().Texts, IsSupersetOf({"Einstellungen", "Dunkles Design"}));

  Quit();
  Save([](Preferences& preferences) { preferences.SetString("Tessaro.Localization.Language", "Faroese"); });
  Start();
  EXPECT_THAT(State().Texts, Contains("Themes"));
}

TEST_F(Menus, PrivacyIsOfferedWhereItIsOwedAndAnOptOutIsRecalled) {
  Start();
  // Longer than the wait after which the reminder is expected below, so its absence here means
  // something.
  Wait(5);
  EXPECT_FALSE(HasButton("GdprReminderButton"));
  OpenSettings();
  EXPECT_FALSE(HasButton("GdprButton"));

  Quit();
  Save([](Preferences& preferences) { preferences.SetInt("Tessaro.Gdpr.Consent", 3); });
  _options.Launch.Device.Country = "DE";
  Start();
  EXPECT_FALSE(HasButton("GdprReminderButton"));
  Wait(4);
  EXPECT_TRUE(HasButton("GdprReminderButton"));
  OpenSettings();
  Tap("GdprButton");
  EXPECT_THAT(State().Popups, ElementsAre("GdprOptOutPopup"));
}

TEST_F(Menus, WithNoLevelRunningPlayOpensTheTiers) {
  Start();
  Tap("PlayButton");
  EXPECT_THAT(State().Screens, ElementsAre("MainMenu", "LevelTierSelectorScreen"));
  EXPECT_EQ(State().Vibrations.size(), 1U);
}

}  // namespace

}  // namespace tessaro
