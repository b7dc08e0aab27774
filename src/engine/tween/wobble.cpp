/*
 * Computes two fading swings: a punch as a plain function of time, and a shake as a tween along a
 * random path of points.
 */
#include "engine/tween/wobble.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace tessaro {
namespace {

constexpr float kSwingsPerSecond = 10;
constexpr float kHalfTurn = std::numbers::pi_v<float>;

int SwingCount(float seconds) { return std::max(2, static_cast<int>(std::lround(seconds * kSwingsPerSecond))); }

}  // namespace

float PunchProgress(float time, float seconds) {
  return std::sin(time * static_cast<float>(SwingCount(seconds)) * kHalfTurn) * (1 - time);
}

Tween Shake(const Mortal& owner, float seconds, float strength, std::uint32_t seed, std::function<void(Vec2)> show) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> anyAngle(-kHalfTurn, kHalfTurn);
  const int swings = SwingCount(seconds);

  std::vector<Vec2> path{Vec2(0)};
  float angle = anyAngle(random);
  // Counts down to a reach of zero, so the path ends where it began. Two swings reach the full
  // strength, half of it and 0, which makes three legs.
  for (int left = swings; left >= 0; --left) {
    const float reach = strength * static_cast<float>(left) / static_cast<float>(swings);
    path.push_back(reach * Vec2(std::cos(angle), std::sin(angle)));
    angle += kHalfTurn + anyAngle(random) / 2;  // Back the other way, give or take a quarter turn.
  }

  const auto legs = static_cast<float>(path.size() - 1);
  const auto follow = [path = std::move(path), show = std::move(show)](float along) {
    // At the very end `along` equals the number of legs; the cap keeps it on the last one, with a
    // progress of 1.
    const std::size_t leg = std::min(static_cast<std::size_t>(along), path.size() - 2);
    show(glm::mix(path[leg], path[leg + 1], Evaluate(Ease::OutQuad, along - static_cast<float>(leg))));
  };
  return TweenValue(owner, 0, legs, seconds, follow).SetEase(Ease::Linear);
}

}  // namespace tessaro
