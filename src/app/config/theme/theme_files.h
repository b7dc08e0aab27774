#pragma once

#include <vector>

#include "app/config/theme/theme_config.h"

namespace tessaro {

/// Reads themes/*.toml in name order. Each file takes what it does not state from the earlier theme named by `Base`.
std::vector<IThemeConfig> LoadThemes();

}  // namespace tessaro
