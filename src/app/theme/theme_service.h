#pragma once

#include <vector>

#include "app/config/theme/theme_config.h"

namespace tessaro {

/// How a list of themes is ordered. Themes of equal `ThemeUnlockOrder` keep the order of the configuration.
enum class ThemeOrder { Configuration, UnlockOrder };

/// Questions about the run's themes.
struct ThemeService {
  /// The themes of one mode.
  static std::vector<const IThemeConfig*> GetThemes(ThemeUnlockMode mode, ThemeOrder order);
  /// The themes of one mode that are still locked, lowest `ThemeUnlockOrder` first.
  static std::vector<const IThemeConfig*> GetLockedThemes(ThemeUnlockMode mode);

  /// The current theme's tile for a shape colour. Any index will do.
  static TileThemeConfig IndexToTileThemeConfig(int index);
};

}  // namespace tessaro
