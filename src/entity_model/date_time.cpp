/*
 * Converts between ticks counted from the year 1 and system time, which counts from 1970.
 */
#include "entity_model/date_time.h"

#include <charconv>

namespace tessaro {
namespace {

constexpr std::chrono::sys_days kCalendarStart = std::chrono::year(1) / std::chrono::January / 1;
// The first moment that is out of range.
constexpr std::chrono::sys_days kCalendarEnd = std::chrono::year(10'000) / std::chrono::January / 1;

}  // namespace

DateTime::DateTime(std::chrono::sys_time<TimeSpan> time) : _sinceStart(time - kCalendarStart) {}

std::optional<DateTime> DateTime::FromTicksText(std::string_view text) {
  std::int64_t ticks = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, ticks);
  // Text such as "12x" stops early and is refused, as are an empty text and a number too big for
  // 64 bits.
  if (error != std::errc() || stop != end || ticks < 0 || TimeSpan(ticks) >= kCalendarEnd - kCalendarStart) return {};
  return DateTime() + TimeSpan(ticks);
}

std::chrono::sys_time<TimeSpan> DateTime::ToSystemTime() const { return kCalendarStart + _sinceStart; }

int DateTime::Day() const {
  // Times before 1970 are negative, and a cast would round them up to the next day.
  const std::chrono::year_month_day date = std::chrono::floor<std::chrono::days>(ToSystemTime());
  return static_cast<int>(static_cast<unsigned>(date.day()));
}

}  // namespace tessaro
