/*
 * Turns the values of the game file into typed fields and checks their ranges on the way. Small
 * readers handle the rules that a plain range can't express, such as ascending tiers or a pair of
 * sides. The constructor looks up every key without asking whether it exists, so each is required.
 * The level config must be loaded beforehand.
 */
#include "app/config/game_config.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "app/config/file/common_values.h"
#include "app/config/level_config.h"

namespace tessaro {

namespace {

constexpr int kMaxMoney = 1'000'000;
constexpr int kMaxMultiplier = 1000;
constexpr int kMaxAdFree = 1'000'000'000;

int AsMoney(const ConfigValue& value) { return value.AsInt(0, kMaxMoney); }

// The search stops at the first neighbours where the left is greater than or equal to the right,
// so duplicates fail as well: 5, 10, 20 passes, but 5, 10, 10 does not.
std::vector<int> AsTiers(const ConfigValue& value) {
  std::vector<int> tiers = value.AsList(1, AsCount);
  if (std::ranges::adjacent_find(tiers, std::greater_equal()) != tiers.end()) value.Fail("must be in ascending order");
  return tiers;
}

// With 3 daily images the accepted values are -1 to 2; with none, only -1 is left. `std::ssize` is
// signed, which matters here: compared with an unsigned size, -1 would turn into a huge number and
// be refused.
int AsDailyLevel(const ConfigValue& value, const ILevelConfig& levels) {
  const int level = value.AsInt(-1, kMaxConfiguredCount);
  if (level >= std::ssize(levels.DailyLevelTextures)) {
    value.Fail(fmt::format("must be below the number of daily levels, {}", levels.DailyLevelTextures.size()));
  }
  return level;
}

Vec2 AsResolution(const ConfigValue& value) {
  // The minimum of 0 lets a list of any length through, so that a wrong count, even an empty list,
  // gets the message below.
  const std::vector<float> sides = value.AsList(0, [](const ConfigValue& side) { return side.AsFloat(100, 10'000); });
  if (sides.size() != 2) value.Fail("must be [width, height]");
  return {sides[0], sides[1]};
}

}  // namespace

ScriptableGameConfig::ScriptableGameConfig(const ConfigValue& file, const ILevelConfig& levels) {
  MinLevelForBottomUi = AsCount(file["MinLevelForBottomUi"]);
  DailyLevelMax = AsDailyLevel(file["DailyLevelMax"], levels);
  UndoRefillCount = AsCount(file["UndoRefillCount"]);
  MinLevelCompleteXpromo = AsCount(file["MinLevelCompleteXpromo"]);
  LevelCompleteXpromoFrequency = AsPeriod(file["LevelCompleteXpromoFrequency"]);
  LevelTiers = AsTiers(file["LevelTiers"]);
  LoginGiftMoney = AsMoney(file["LoginGiftMoney"]);
  LoginGiftMultiplier = file["LoginGiftMultiplier"].AsInt(1, kMaxMultiplier);
  LoginGiftCooldownInHours = AsCount(file["LoginGiftCooldownInHours"]);
  LevelEndRewardMinLevel = AsCount(file["LevelEndRewardMinLevel"]);
  GiftStartLevel = AsCount(file["GiftStartLevel"]);
  GiftLevelInteral = AsPeriod(file["GiftLevelInteral"]);
  LevelGiftMoney = AsMoney(file["LevelGiftMoney"]);
  LevelMoneyRewards = file["LevelMoneyRewards"].AsList(0, AsMoney);
  // `AsList` calls its reader like a function, which a bare member pointer does not allow;
  // `std::mem_fn` wraps it.
  GiftHasSkin = file["GiftHasSkin"].AsList(0, std::mem_fn(&ConfigValue::AsBool));
  GiftSkinChance = file["GiftSkinChance"].AsFloat(0, 1);
  RatePopupLevelStart = AsCount(file["RatePopupLevelStart"]);
  RatePopupLevelInterval = AsPeriod(file["RatePopupLevelInterval"]);
  AdReward = AsMoney(file["AdReward"]);
  BaseThemeCost = AsMoney(file["BaseThemeCost"]);
  ThemeCostIncrease = AsMoney(file["ThemeCostIncrease"]);
  AdFreeSeconds = file["AdFreeSeconds"].AsInt(0, kMaxAdFree);
  AdFreeSkips = file["AdFreeSkips"].AsInt(0, kMaxAdFree);
  ReferenceResolution = AsResolution(file["ReferenceResolution"]);
}

}  // namespace tessaro
