#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/run_instance.h"

namespace tessaro {

/// A source of random numbers. The same seed gives the same numbers on every platform.
class RandomService {
 public:
  /// For decisions, such as what a gift holds.
  static RandomService& App();
  /// For variety in what is only seen, so that drawing more of it changes no decision.
  static RandomService& View();
  static RandomService& Game();

  explicit RandomService(int seed) : _state(static_cast<std::uint64_t>(seed)) {}

  bool Bool(float chance) { return Float() < chance; }

  /// Not negative.
  int Int();
  /// Upper bounds are left out. An empty range gives its lower bound, and a reversed one throws.
  int Int(int maxValue) { return Int(0, maxValue); }
  int Int(int minValue, int maxValue);

  /// From 0 up to, but not including, 1.
  float Float();
  float Float(float minValue, float maxValue) { return minValue + (maxValue - minValue) * Float(); }

  /// Throws for an empty list.
  template <class T>
  T Element(const std::vector<T>& elements) {
    return elements.at(Int(static_cast<int>(elements.size())));
  }

 private:
  std::uint64_t Next();

  std::uint64_t _state;
};

/// Owns the run's three sources.
class RandomServices : public RunInstance<RandomServices> {
 public:
  RandomServices(int appSeed, int viewSeed) : _app(appSeed), _view(viewSeed) {}

  /// Creates the game's source, seeded from the application's.
  void CreateGameSource() { _game.emplace(_app.Int()); }

 private:
  friend class RandomService;

  RandomService _app;
  RandomService _view;
  std::optional<RandomService> _game;
};

}  // namespace tessaro
