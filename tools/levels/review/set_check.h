#pragma once

#include <string>
#include <vector>

#include "levels/review/level_set.h"

namespace tessaro {

/// A line for each bad file: one with a fault of its own, or with a picture that is used too often or twice in a row.
std::vector<std::string> FindSetFaults(const LevelSet& set);

}  // namespace tessaro
