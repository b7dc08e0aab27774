/*
 * Maps time to progress through a table with one function per ease. Only the accelerating curves
 * are written out; the templates Out and InOut derive the others from them at compile time. The
 * table serves both lookup by name and evaluation, and its index is the value of the enumerator,
 * so the two orders must match.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tessaro {
namespace {

// Each family is given by its accelerating form; the other two forms are mirrored from it.
using Family = float (*)(float);

float Straight(float t) { return t; }
float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float Square(float t) { return t * t; }
float Cube(float t) { return t * t * t; }
// Starts at 2 to the power of -10, about 0.001, rather than at 0; Evaluate supplies the exact 0.
float Expo(float t) { return std::exp2(10 * (t - 1)); }

// Dips below 0 before it rises: at 0.5 it is 0.25 * (0.5 - 0.85), about -0.09.
float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158F;
  return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float Bounce(float t) {
  // A ball dropped from height 1, played backward. Time is counted in lengths of the first fall.
  constexpr float kTotalTime = 2.75F;
  float sinceTop = (1 - t) * kTotalTime;
  float halfFlight = 1;
  // Each pass moves on to the top of the next bounce, which lasts half as long and rises a quarter
  // as high. At t = 0.5, `sinceTop` goes from 1.375 to -0.125, still rising, and the height is
  // 0.25 - 0.016, about 0.23.
  while (sinceTop > halfFlight && halfFlight > 0.2F) {
    sinceTop -= halfFlight * 1.5F;
    halfFlight /= 2;
  }
  return halfFlight * halfFlight - sinceTop * sinceTop;
}

template <Family In>
float Out(float t) {
  // Turns the curve by half a turn: for Square, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
  return 1 - In(1 - t);
}

template <Family In>
float InOut(float t) {
  // Two half-size copies that meet at 0.5. For Square, 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5F ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedEase {
  std::string_view Name;
  float (*Function)(float);
};

// In the order of `Ease`.
constexpr auto kEases = std::to_array<NamedEase>({
    {"Linear", Straight},           {"InSine", Sine},     {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},     {"InQuad", Square},   {"OutQuad", Out<Square>},
    {"InOutQuad", InOut<Square>},   {"InCubic", Cube},    {"OutCubic", Out<Cube>},
    {"InOutCubic", InOut<Cube>},    {"InExpo", Expo},     {"OutExpo", Out<Expo>},
    {"InOutExpo", InOut<Expo>},     {"InBack", Back},     {"OutBack", Out<Back>},
    {"InOutBack", InOut<Back>},     {"InBounce", Bounce}, {"OutBounce", Out<Bounce>},
    {"InOutBounce", InOut<Bounce>},
});
// Catches a missing or surplus entry, but not two that are swapped.
static_assert(kEases.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

std::optional<Ease> EaseFromName(std::string_view name) {
  for (std::size_t index = 0; index < kEases.size(); ++index) {
    if (kEases[index].Name == name) return static_cast<Ease>(index);
  }
  return std::nullopt;
}

float Evaluate(Ease ease, float time) {
  // Besides making the ends exact, this keeps times out of range away from the curves.
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  return kEases[static_cast<std::size_t>(ease)].Function(time);
}

}  // namespace tessaro
