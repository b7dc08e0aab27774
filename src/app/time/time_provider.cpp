/*
 * Supplies wall-clock time from the system and passes frame time and its scale through to the
 * engine.
 */
#include "app/time/time_provider.h"

#include <ctime>

#include "engine/core/frame_time.h"

namespace tessaro {

DateTime EngineTimeProvider::Now() const {
  const DateTime utc = UtcNow();
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc.ToSystemTime()).time_since_epoch().count();
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is the one in force at that moment, daylight saving included: two hours ahead of
  // UTC adds 7200 seconds. The result is thus a shifted reading for display, not the same instant
  // as `UtcNow`.
  return utc + std::chrono::seconds(local.tm_gmtoff);
}

DateTime EngineTimeProvider::UtcNow() const {
  return DateTime(std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()));
}

float EngineTimeProvider::DeltaTime() const { return FrameTime::Instance().DeltaTime(); }

float EngineTimeProvider::TimeScale() const { return FrameTime::Instance().TimeScale(); }

void EngineTimeProvider::SetTimeScale(float scale) { FrameTime::Instance().SetTimeScale(scale); }

}  // namespace tessaro
