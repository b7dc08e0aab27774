#pragma once

#include <vector>

#include "app/config/theme/theme_config.h"

namespace tessaro {

/// Questions about the run's themes.
struct ThemeService {
  /// The themes of one mode, lowest `ThemeUnlockOrder` first.
  static std::vector<const IThemeConfig*> GetThemes(ThemeUnlockMode mode);
  /// Those of them that are still locked.
  static std::vector<const IThemeConfig*> GetLockedThemes(ThemeUnlockMode mode);

  /// The current theme's tile for a shape colour. Any index will do.
  static TileThemeConfig IndexToTileThemeConfig(int index);
};

}  // namespace tessaro
