#pragma once

#include <optional>
#include <string>

#include "app/time/time_provider.h"

namespace tessaro {

/// A wall clock that moves only when told to.
class SteppedClock : public EngineTimeProvider {
 public:
  explicit SteppedClock(DateTime start) : _now(start) {}

  DateTime UtcNow() const override { return _now; }

  void Move(TimeSpan span) { _now = _now + span; }

 private:
  DateTime _now;
};

/// Reads a time such as "2026-03-05T10:00:00Z".
std::optional<DateTime> ParseIsoTime(const std::string& text);

}  // namespace tessaro
