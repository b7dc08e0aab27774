#pragma once

#include "sdk/event_parameters.h"

namespace tessaro {

// What an ad is reckoned to earn, in US dollars.
inline constexpr float kInterstitialWorth = 0.01F;
inline constexpr float kRewardedVideoWorth = 0.02F;
inline constexpr float kAdClickWorth = 0.1F;

/// "theme", with the id of the theme in use.
EventParameter CurrentThemeParameter();

}  // namespace tessaro
