#pragma once

#include <vector>

#include "app/config/theme/theme_config.h"

namespace tessaro {

/// Questions about the run's themes.
struct ThemeService {
  /// The themes of one mode that are still locked, lowest `ThemeUnlockOrder` first.
  static std::vector<const IThemeConfig*> GetLockedThemes(ThemeUnlockMode mode);

  /// The current theme's tile for a shape colour. Any index will do.
  static TileThemeConfig IndexToTileThemeConfig(int index);
};

}  // namespace tessaro
