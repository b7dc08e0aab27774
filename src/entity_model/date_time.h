#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaro {

/// A length of time in ticks of 100 ns. Unlike nanoseconds, they can span any two dates.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
inline double TotalHours(TimeSpan span) { return std::chrono::duration<double, std::ratio<3600>>(span).count(); }

/// A moment from the year 1 to the year 9999, in UTC. The default is the first of them.
class DateTime {
 public:
  DateTime() = default;
  explicit DateTime(std::chrono::sys_time<TimeSpan> time);

  /// Reads a decimal count of ticks. Empty for any other text, and for a count beyond the calendar.
  static std::optional<DateTime> FromTicksText(std::string_view text);

  /// Since the start of the year 1.
  std::int64_t Ticks() const { return _sinceStart.count(); }
  std::chrono::sys_time<TimeSpan> ToSystemTime() const;
  /// The day of the month, from 1.
  int Day() const;

  TimeSpan operator-(DateTime other) const { return _sinceStart - other._sinceStart; }
  DateTime operator+(TimeSpan span) const { return DateTime(ToSystemTime() + span); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  auto operator<=>(const DateTime&) const = default;

 private:
  TimeSpan _sinceStart{0};
};

}  // namespace tessaro
