#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tessaro {

class ConfigValue;
struct ILevelConfig;

/// The pace of the game: tiers, rewards, prices and prompts. config/game.toml explains each value.
struct IGameConfig {
  int MinLevelForBottomUi = 0;
  int DailyLevelMax = 0;
  int UndoRefillCount = 0;
  int MinLevelCompleteXpromo = 0;
  int LevelCompleteXpromoFrequency = 1;
  std::vector<int> LevelTiers;
  int LoginGiftMoney = 0;
  int LoginGiftMultiplier = 1;
  int LoginGiftCooldownInHours = 0;
  int LevelEndRewardMinLevel = 0;
  int GiftStartLevel = 0;
  int GiftLevelInteral = 1;
  int LevelGiftMoney = 0;
  std::vector<int> LevelMoneyRewards;
  std::vector<bool> GiftHasSkin;
  float GiftSkinChance = 0;
  int RatePopupLevelStart = 0;
  int RatePopupLevelInterval = 1;
  int AdReward = 0;
  int BaseThemeCost = 0;
  int ThemeCostIncrease = 0;
  int AdFreeSeconds = 0;
  int AdFreeSkips = 0;
  Vec2 ReferenceResolution{0};
};

/// Reads config/game.toml, and checks it against the levels that exist.
struct ScriptableGameConfig : IGameConfig {
  ScriptableGameConfig(const ConfigValue& file, const ILevelConfig& levels);
};

}  // namespace tessaro
