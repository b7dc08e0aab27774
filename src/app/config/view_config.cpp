/*
 * Fills the view settings from one parsed file, key by key, and passes the allowed range along
 * with each read where there is one. Nothing is computed from the values, so the order of the
 * reads has no meaning.
 */
#include "app/config/view_config.h"

#include <functional>

#include "app/config/file/common_values.h"

namespace tessaro {

namespace {

/// An endless loop must take some time to go round.
constexpr float kShortestLoop = 0.01F;
constexpr int kMaxCoins = 1000;

}  // namespace

ScriptableViewConfig::ScriptableViewConfig(const ConfigValue& file) {
  ScaleBounce = file["ScaleBounce"].AsFloat(0.1F, 10);
  // The two durations with a lower limit of 0.01 seconds belong to loops; the delays are read
  // without one.
  ScaleBounceDuration = AsSeconds(file["ScaleBounceDuration"], kShortestLoop);
  GlintDelay = AsSeconds(file["GlintDelay"]);
  GlintDuration = AsSeconds(file["GlintDuration"], kShortestLoop);
  LevelCompleteDelay = AsSeconds(file["LevelCompleteDelay"]);
  // The one key that is looked for before it is read. Without it the delay keeps the 0 it has in
  // `IViewConfig`.
  if (file.Has("LevelFailedDelay")) LevelFailedDelay = AsSeconds(file["LevelFailedDelay"]);
  DeclineRewardDelay = AsSeconds(file["DeclineRewardDelay"]);
  LevelTransitionDuration = AsSeconds(file["LevelTransitionDuration"]);
  BadgeColors = file["BadgeColors"].AsList(1, std::mem_fn(&ConfigValue::AsColor));
  FlyingMoneyCurveDistance = file["FlyingMoneyCurveDistance"].AsFloat(0, 10);
  FlyingMoneyDuration = AsSeconds(file["FlyingMoneyDuration"]);
  FlyingMoneyDelay = AsSeconds(file["FlyingMoneyDelay"]);
  FlyingMoneyParticles = file["FlyingMoneyParticles"].AsInt(1, kMaxCoins);
}

}  // namespace tessaro
