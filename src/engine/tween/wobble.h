#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace tessaro {

/// The course of a punch that lasts `seconds`, as `time` runs from 0 to 1: out toward 1, back past 0, and to rest at 0.
float PunchProgress(float time, float seconds);

/// Gives `show` an offset that jolts to and fro, at first `strength` far, and fades to zero. The same seed gives the
/// same path.
Tween Shake(const Mortal& owner, float seconds, float strength, std::uint32_t seed, std::function<void(Vec2)> show);

}  // namespace tessaro
