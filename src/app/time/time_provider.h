#pragma once

#include "entity_model/date_time.h"

namespace tessaro {

/// A source of the wall clock and of frame time.
class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;

  /// What a clock in the player's time zone shows.
  virtual DateTime Now() const = 0;
  virtual DateTime UtcNow() const = 0;
  /// The seconds of the last frame, scaled.
  virtual float DeltaTime() const = 0;
  virtual float TimeScale() const = 0;
  virtual void SetTimeScale(float scale) = 0;
};

/// The system's clock and the engine's frame time. Overriding `UtcNow` is enough to give it another clock.
class EngineTimeProvider : public ITimeProvider {
 public:
  DateTime Now() const override;
  DateTime UtcNow() const override;
  float DeltaTime() const override;
  float TimeScale() const override;
  void SetTimeScale(float scale) override;
};

}  // namespace tessaro
