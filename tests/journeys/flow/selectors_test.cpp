/*
 * Walks through the list of tiers and the list of levels inside a tier with real taps, then checks
 * what the page shows. Progress has to be saved before the launch, so the opening helper saves,
 * starts and navigates in that order. Buttons are gathered by the start of their names, so a
 * closed tier or level shows up as a name missing from an exact list.
 */
#include "journeys/active_objects.h"
#include "journeys/journey.h"
#include "ui/widgets/ui_label.h"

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
  // The counters show open levels rather than completed ones: with nothing won, the first tier
  // already stands at 1 of 5.
  EXPECT_THAT(State().Texts, IsSupersetOf({"First Folds", "(1/5)", "(0/15)"}));
  EXPECT_EQ(Stored("LevelUnlockSeen"), std::nullopt);
  OpenTier("Tier0");
  EXPECT_THAT(ButtonsLike("Level"), ElementsAre("Level0"));
}

TEST_F(Selectors, EachTierOpensItsCompletedLevelsAndOneMore) {
  OpenTiers(7);
  Wait(2);
  // Levels 0 to 6 are done. In the second tier 5 and 6 are completed and 7 is open, which makes 3
  // of 15.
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
  // These taps go straight to the driver. The fixture's own Tap waits for a button to stand still,
  // and by then the list would have opened.
  Game().Tap("Tier1");
  Game().Tap(FlipY(ActiveObjects("Tier1").at(0)->Position()) - Vec2(100, 0));  // The part that is not covered yet.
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

TEST_F(Selectors, ALockedLevelsNumberIsNoPalerTheSecondTime) {
  OpenTiers(7);
  std::vector<Color> colors;
  for (int visit = 0; visit < 2; ++visit) {
    OpenTier("Tier1");
    ActiveObjects("Level9").at(0)->ForEachActive([&](Object& part) {
      if (const auto* number = part.Get<UiLabel>()) colors.push_back(number->GetColor());
    });
    Tap("BackButton");
  }
  // Two entries also prove that each visit found exactly one label. Level 9 is locked, since seven
  // wins open nothing beyond level 7 in this tier.
  EXPECT_THAT(colors, ElementsAre(colors.at(0), colors.at(0)));
}

}  // namespace
}  // namespace tessaro
