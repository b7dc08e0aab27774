#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "entity_model/date_time.h"

namespace tessaro {

/// As "12/18/2026 08:07:12": month first, in whole seconds, the same in every language.
std::string FormatDate(DateTime time);

/// Reads what `FormatDate` writes. Empty for any other text, and for a day or time that does not exist.
std::optional<DateTime> ParseDate(std::string_view text);

}  // namespace tessaro
