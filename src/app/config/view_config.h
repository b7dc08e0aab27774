#pragma once

#include <vector>

#include "engine/core/color.h"

namespace tessaro {

class ConfigValue;

/// Timings, in seconds, and looks that are the same in every theme. config/view.toml explains each value.
struct IViewConfig {
  float ScaleBounce = 1;
  float ScaleBounceDuration = 0;
  float GlintDelay = 0;
  float GlintDuration = 0;
  float LevelCompleteDelay = 0;
  float LevelFailedDelay = 0;
  float DeclineRewardDelay = 0;
  float LevelTransitionDuration = 0;
  std::vector<Color> BadgeColors;
  float FlyingMoneyCurveDistance = 0;
  float FlyingMoneyDuration = 0;
  float FlyingMoneyDelay = 0;
  int FlyingMoneyParticles = 0;
};

/// Reads config/view.toml.
struct ScriptableViewConfig : IViewConfig {
  explicit ScriptableViewConfig(const ConfigValue& file);
};

}  // namespace tessaro
