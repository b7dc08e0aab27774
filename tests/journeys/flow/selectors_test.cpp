#include "journeys/journey.h"

namespace tessaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class Selectors : public Journey {
 protected:
  void OpenTiers(int completedLevels) {
    SaveCompletedLevels(completedLevels);
    Start();
    Tap("LevelsButton");
    WaitForPage("LevelTierSelectorScreen");
  }

  void OpenTier(std::string_view button) {
    Tap(button);
    WaitForPage("LevelSelectorScreen");
  }

  std::vector<std::string> ButtonsLike(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const VisibleButton& button : State().Buttons) {
      if (button.Name.starts_with(prefix)) names.push_back(button.Name);
    }
    return names;
  }
};

TEST_F(Selectors, BeforeTheFirstWinOnlyTheFirstLevelIsOpen) {
  Start();
  Tap("PauseButton");
  Tap("LevelsButton");
  WaitForPage("LevelTierSelectorScreen");
  EXPECT_THAT(ButtonsLike("Tier"), ElementsAre("Tier0"));
  EXPECT_THAT(State().Texts, IsSupersetOf({"First Folds", "(1/5)", "(0/15)"}));
  EXPECT_EQ(Stored("LevelUnlockSeen"), std::nullopt);
  OpenTier("Tier0");
  EXPECT_THAT(ButtonsLike("Level"), ElementsAre("Level0"));
}

TEST_F(Selectors, EachTierOpensItsCompletedLevelsAndOneMore) {
  OpenTiers(7);
  Wait(2);
  EXPECT_THAT(State().Texts, IsSupersetOf({"(5/5)", "(3/15)", "(1/20)"}));
  EXPECT_EQ(Stored("LevelUnlockSeen"), "1");

  OpenTier("Tier1");
  EXPECT_THAT(State().Texts, Contains("Paper Boat"));
  EXPECT_THAT(ButtonsLike("Level"), ElementsAre("Level5", "Level6", "Level7"));
  Tap("BackButton");
  OpenTier("Tier2");
  EXPECT_THAT(ButtonsLike("Level"), ElementsAre("Level20"));

  Tap("Level20");
  WaitForLevel(20);
  EXPECT_EQ(State().Vibrations.size(), 1);
  Game().PressKey(Key::Escape);
  Wait(1);
  EXPECT_TRUE(HasButton("PauseButton"));
}

TEST_F(Selectors, ADoubleTapOpensOneList) {
  OpenTiers(7);
  const Vec2 tier = State().FindButton("Tier1")->Center;
  Game().Tap(tier);
  Game().Tap(tier);
  Wait(1);
  EXPECT_THAT(State().Screens, ElementsAre("MainMenu", "LevelTierSelectorScreen", "LevelSelectorScreen"));
}

TEST_F(Selectors, TheBlinkEndsWithItsList) {
  OpenTiers(7);
  Wait(5);  // Until all is still but what loops.
  const int tweensBefore = State().Tweens;
  OpenTier("Tier1");
  EXPECT_GT(State().Tweens, tweensBefore);
  Tap("BackButton");
  Wait(1);
  EXPECT_EQ(State().Tweens, tweensBefore);
}

}  // namespace
}  // namespace tessaro
