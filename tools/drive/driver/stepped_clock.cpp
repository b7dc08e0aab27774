/*
 * Parses a UTC time and returns nothing when the text does not fit the format.
 */
#include "driver/stepped_clock.h"

#include <ctime>

namespace tessaro {

std::optional<DateTime> ParseIsoTime(const std::string& text) {
  using namespace std::chrono;
  std::tm parts{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
  if (end == nullptr || *end != '\0') return std::nullopt;
  const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
  // `strptime` takes day 30 in any month, so 30 February is caught only here.
  if (!date.ok() || date.year() < 1y) return std::nullopt;
  return DateTime(sys_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec));
}

}  // namespace tessaro
