#pragma once

#include "app/time/time_provider.h"
#include "engine/core/run_instance.h"

namespace tessaro {

/// The one place where the game reads the time. The provider must outlive it.
class TimeService : public RunInstance<TimeService> {
 public:
  explicit TimeService(ITimeProvider& timeProvider) : _timeProvider(timeProvider) {}

  DateTime Now() const { return _timeProvider.Now(); }
  DateTime UtcNow() const { return _timeProvider.UtcNow(); }
  float DeltaTime() const { return _timeProvider.DeltaTime(); }
  float TimeScale() const { return _timeProvider.TimeScale(); }
  void SetTimeScale(float scale) { _timeProvider.SetTimeScale(scale); }

 private:
  ITimeProvider& _timeProvider;
};

}  // namespace tessaro
