#pragma once

#include <optional>
#include <string>

#include "puzzle/levels/level_data.h"

namespace tessaro {

/// Why a level is not fit to ship, if it is not: too large, not to be won, or with a hint that is no true solution.
std::optional<std::string> FindLevelFault(const LevelData& level);

}  // namespace tessaro
