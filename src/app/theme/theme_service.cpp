#include "app/theme/theme_service.h"

#include <algorithm>

#include "app/util/array_extensions.h"
#include "entity_model/contexts.h"

namespace tessaro {

std::vector<const IThemeConfig*> ThemeService::GetLockedThemes(ThemeUnlockMode mode) {
  AppContext& app = Contexts::sharedInstance().app();
  std::vector<const IThemeConfig*> themes;
  for (const AppEntity entity : app.GetGroup(AppMatcher::Theme().NoneOf(AppMatcher::ThemeUnlocked())).GetEntities()) {
    if (entity.theme().Value->ThemeUnlockMode == mode) themes.push_back(entity.theme().Value);
  }
  std::ranges::stable_sort(themes, {}, &IThemeConfig::ThemeUnlockOrder);
  return themes;
}

TileThemeConfig ThemeService::IndexToTileThemeConfig(int index) {
  return ArrayExtensions::GetWrapped(Contexts::sharedInstance().config().theme().Tiles, index);
}

}  // namespace tessaro
