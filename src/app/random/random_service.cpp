#include "app/random/random_service.h"

#include <limits>
#include <stdexcept>

namespace tessaro {

RandomService& RandomService::App() { return RandomServices::Instance()._app; }
RandomService& RandomService::View() { return RandomServices::Instance()._view; }
RandomService& RandomService::Game() { return RandomServices::Instance()._game.value(); }

int RandomService::Int() { return Int(std::numeric_limits<int>::max()); }

int RandomService::Int(int minValue, int maxValue) {
  if (maxValue < minValue) throw std::invalid_argument("A random range ends before it begins");
  if (maxValue == minValue) return minValue;
  // With 64 bits to draw from, the bias of the remainder is far too small to matter.
  const auto length = static_cast<std::uint64_t>(std::int64_t{maxValue} - minValue);
  return static_cast<int>(minValue + static_cast<std::int64_t>(Next() % length));
}

float RandomService::Float() {
  // No more bits than a float holds exactly, or rounding could yield 1.
  constexpr int kBits = std::numeric_limits<float>::digits;
  return static_cast<float>(Next() >> (64 - kBits)) / (1 << kBits);
}

// The SplitMix64 algorithm.
std::uint64_t RandomService::Next() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace tessaro
