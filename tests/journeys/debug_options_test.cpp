/*
 * Drives the development panel and its keys through a running game. The fixture marks the device
 * as a development build before launch, and the tests adjust the options further before they start
 * the game.
 */
#include "journey.h"

namespace tessaro {
namespace {

using testing::ElementsAre;

class Development : public Journey {
 protected:
  Development() { _options.Launch.Device.IsDevelopmentBuild = true; }
};

TEST_F(Development, APlayersBuildHasNeitherPanelNorCheat) {
  // Has to come before the start, since the options are what the game is launched with.
  _options.Launch.Device.IsDevelopmentBuild = false;
  Start();
  Game().PressKey(Key::F1);
  Game().PressKey(Key::Right);
  EXPECT_FALSE(HasButton("Give100Money"));
  EXPECT_EQ(State().Level, 0);
  EXPECT_THROW(Game().PressOption("Give100Money"), CommandError);
}

TEST_F(Development, ThePanelChangesTheSavedGameAndWipesIt) {
  Start();
  Game().PressKey(Key::F1);
  EXPECT_EQ(State().Buttons.size(), 19U) << State().Describe();
  for (const char* option : {"Give100Money", "Give1000Money", "AllLevelsHaveHints", "UnlockAllDailyLevels",
                             "UnlockAllThemes", "ForceGdprPopup"}) {
    Tap(option);
  }
  Game().PressKey(Key::F1);
  EXPECT_FALSE(HasButton("Give100Money"));
  EXPECT_EQ(Stored("DailyLevelDay"), "59");
  EXPECT_EQ(Stored("ActiveHintForLevel_239"), "1");
  EXPECT_THAT(Stored("Game.Theme.Unlocked"), testing::Optional(testing::HasSubstr("Dark")));

  // A second launch shows what was saved rather than what was in memory. The forced popup appears
  // on it and has to be answered first.
  Launch();
  Tap("OptInButton");
  WaitForButton("PlayButton");
  EXPECT_EQ(State().Completed, 240);
  // The two gifts, 100 + 1000.
  EXPECT_EQ(State().Money, 1100);

  Game().PressOption("DeleteUserData");
  Start();
  EXPECT_EQ(State().Level, 0);
  EXPECT_EQ(State().Money, 0);
}

TEST_F(Development, OptionsThatComeTooEarlyDoNothing) {
  _options.Launch.Device.Country = "DE";
  Launch();
  // Pressed while the consent popup is still open; the level and money below show that nothing was
  // kept for later.
  for (const char* option : {"Give100Money", "PrintFirebaseMessagingToken", "UnlockAllLevels", "ShowRewardedVideo"}) {
    Game().PressOption(option);
  }
  EXPECT_THAT(State().Popups, ElementsAre("GdprPopup"));
  Tap("OptInButton");
  WaitForLevel(0);
  EXPECT_EQ(State().Money, 0);
}

TEST_F(Development, TheArrowKeysStepThroughTheLevelsThatExist) {
  Start();
  Game().PressKey(Key::Left);
  EXPECT_EQ(State().Level, 0);
  // One press more than there are levels: from 0 the steps end at 239, and the rest do nothing.
  for (int i = 0; i < 241; ++i) Game().PressKey(Key::Right);
  EXPECT_EQ(State().Level, 239);
  Game().PressKey(Key::Left);
  EXPECT_EQ(State().Level, 238);
}

}  // namespace
}  // namespace tessaro
