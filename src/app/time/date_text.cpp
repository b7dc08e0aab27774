/*
 * Converts between a point in time and a text of fixed width, dropping fractions of a second.
 * Parsing relies on formatting: a text is accepted only if the time read from it is written in
 * exactly the same way.
 */
#include "app/time/date_text.h"

#include <charconv>

#include <fmt/format.h>

namespace tessaro {

std::string FormatDate(DateTime time) {
  using namespace std::chrono;
  // Rounding down, not toward zero, keeps the time of day from being negative for dates before
  // 1970.
  const sys_days midnight = floor<days>(time.ToSystemTime());
  const year_month_day date = midnight;
  const hh_mm_ss clock(floor<seconds>(time.ToSystemTime() - midnight));
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), static_cast<int>(date.year()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDate(std::string_view text) {
  using namespace std::chrono;
  constexpr std::string_view kPattern = "MM/dd/yyyy HH:mm:ss";
  if (text.size() != kPattern.size()) return {};

  const auto number = [&](std::string_view letters) {
    // The pattern doubles as a map of positions: "yyyy" starts at 6, so four characters are taken
    // from there. Case matters, since "MM" is the month and "mm" the minute.
    const std::string_view digits = text.substr(kPattern.find(letters), letters.size());
    std::uint16_t value = 0;
    // Without a leading digit the value stays 0, which as a month or day fails the check below.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
  };
  const year_month_day date(year(number("yyyy")), month(number("MM")), day(number("dd")));
  if (!date.ok() || date.year() < year(1)) return {};

  // An hour of 25 is not refused here but rolls over to 01 on the next day, which the comparison
  // then notices.
  const DateTime time(sys_days(date) + hours(number("HH")) + minutes(number("mm")) + seconds(number("ss")));
  // Stray characters and overflowing fields do not survive the way back.
  if (FormatDate(time) != text) return {};
  return time;
}

}  // namespace tessaro
