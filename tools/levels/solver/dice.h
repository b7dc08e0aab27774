#pragma once

#include <cstdint>
#include <random>

namespace tessaro {

/// Random numbers that are the same with every standard library, which its distributions are not.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : _engine(seed) {}

  int Below(std::size_t count) { return static_cast<int>(_engine() % count); }

  /// From 0 up to but not including 1.
  double Fraction() { return static_cast<double>(_engine() >> 11U) * 0x1p-53; }

  template <class List>
  const auto& Pick(const List& list) {
    return list[Below(list.size())];
  }

 private:
  std::mt19937_64 _engine;
};

}  // namespace tessaro
