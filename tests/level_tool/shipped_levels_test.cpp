/*
 * Reviews the levels that ship with the game, using the real assets and config files. It checks
 * that they can be won, that luck matters less from tier to tier, that the first two match the
 * tutorial and that the colours can be told apart. The last test designs one level afresh from the
 * plan and compares it with the shipped one.
 */
#include <gmock/gmock.h>

#include "app/config/file/config_value.h"
#include "app/config/game_config.h"
#include "engine/core/resources.h"
#include "levels/design/picture.h"
#include "levels/design/plan.h"
#include "levels/review/difficulty_table.h"
#include "levels/review/set_check.h"
#include "puzzle/levels/level_service.h"
#include "support/files.h"

namespace tessaro {
namespace {

class ShippedLevels : public testing::Test {
 protected:
  // The order of these members matters, as each is built from those above it.
  const Resources _assets{ShippedAssets()};
  const ScriptableLevelConfig _config{ConfigValue::Read(_assets, "config/levels.toml"), _assets};
  const ScriptableGameConfig _game{ConfigValue::Read(_assets, "config/game.toml"), _config};
};

bool UsesLastColor(const ReviewedLevel& level) {
  // Colour indices start at zero, so the last of four colours has index 3.
  return std::ranges::count(level.Data.Shapes, level.Data.MaxColors - 1, &LevelShapeCells::ColorIndex) > 0;
}

TEST_F(ShippedLevels, CanAllBeWonAndTheirHintsAreTrue) {
  const LevelSet set = LevelSet::Review(_config);
  EXPECT_THAT(FindSetFaults(set), testing::IsEmpty());
  // Stops the test on a wrong count, because the search below begins at an offset that a shorter
  // list might not reach.
  ASSERT_EQ(set.Regular.size(), 240U);
  EXPECT_EQ(set.Daily.size(), 60U);
  // Only levels from this index on are searched, so a last colour used earlier does not satisfy
  // the check.
  EXPECT_TRUE(
      std::any_of(set.Regular.begin() + LevelService::kFirstFullPaletteLevel, set.Regular.end(), UsesLastColor));
  EXPECT_TRUE(std::ranges::any_of(set.Daily, UsesLastColor));
}

TEST_F(ShippedLevels, GrowHarderFromTierToTier) {
  const LevelSet set = LevelSet::Review(_config);
  std::vector<MeanDifficulty> tiers;
  for (const auto tier : set.Tiers(_game.LevelTiers)) tiers.push_back(MeanDifficulty::Of(tier));

  EXPECT_GE(tiers.front().Luck, 0.4);
  for (std::size_t tier = 1; tier < tiers.size(); ++tier) {
    SCOPED_TRACE(tier);
    // Luck has to fall strictly, so two tiers of equal luck fail.
    EXPECT_LT(tiers[tier].Luck, tiers[tier - 1].Luck);
    EXPECT_GE(tiers[tier].UniqueShare, 0.8);
    EXPECT_GE(tiers[tier].BentShare, 0.3);
    // Only the last three tiers go on to the stricter limits. With eight tiers those are the
    // indices 5, 6 and 7.
    if (tier + 3 < tiers.size()) continue;
    EXPECT_LE(tiers[tier].Luck, 0.03);
    EXPECT_GE(tiers[tier].Folds, 12);
  }
  const MeanDifficulty daily = MeanDifficulty::Of(set.Daily);
  // The daily levels as a whole must depend less on luck than the middle regular tier.
  EXPECT_LT(daily.Luck, tiers[tiers.size() / 2].Luck);
  EXPECT_GE(daily.UniqueShare, 0.8);
}

TEST_F(ShippedLevels, BeginWhereTheTutorialPoints) {
  // The lookups below are static and are given no config, so this object has to exist before they
  // are called.
  const LevelService service(_config);
  // The tutorial swipes name fixed cells, such as {0, 1} for the top left one, so these two boards
  // cannot change without it.
  const std::vector<std::string> tutorial[] = {{"A#", "##"}, {"AA##", "####"}};
  for (int index = 0; index < std::ssize(tutorial); ++index) {
    const LevelData level = LevelService::GetLevelDataForLevel(index, false);
    EXPECT_EQ(level.LevelTiles, Picture::Parse(tutorial[index]).Cells);
    EXPECT_EQ(level.Shapes, Picture::Parse(tutorial[index]).Shapes);
  }
}

TEST_F(ShippedLevels, UseColoursThatCannotBeMistaken) {
  std::vector<Color> colors{_config.EmptyColor, _config.LevelColor};
  for (const LevelColors& entry : _config.ShapeColors) colors.insert(colors.end(), {entry.Start, entry.Solve()});
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // Compares each pair once and goes by the channel that differs most. Colours 0.1 apart in red
    // and 0.25 in green pass, while 0.15 in all three channels fails.
    for (std::size_t j = 0; j < i; ++j) {
      const Color a = colors[i];
      const Color b = colors[j];
      EXPECT_GT(std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}), 0.2F) << i << ", " << j;
    }
  }
}

// Designing them all takes minutes, so one small level stands for the rest.
TEST_F(ShippedLevels, AreWhatTheToolMakesOfThePlan) {
  constexpr int kFirstDesignedLevel = 20;
  const std::filesystem::path sources = TESSARO_LEVEL_SOURCES;
  const auto pictures = ReadPictures(sources / "pictures");
  const auto plan = ReadPlan(sources / "regular.txt", pictures);
  // Has to stop the test on a mismatch, since the plan is indexed below.
  ASSERT_EQ(plan.size(), _config.LevelTextures.size());
  EXPECT_EQ(ReadPlan(sources / "daily.txt", pictures).size(), _config.DailyLevelTextures.size());

  const LevelService service(_config);
  // The entry is designed alone but must match the shipped level, so its result may not depend on
  // the other entries of the plan.
  const auto designed = DesignLevels({plan[kFirstDesignedLevel]}, kShippedSeed, 1).front();
  ASSERT_TRUE(designed);
  EXPECT_EQ(ToTextArt(*designed), ToTextArt(LevelService::GetLevelDataForLevel(kFirstDesignedLevel, false)));
}

}  // namespace
}  // namespace tessaro
