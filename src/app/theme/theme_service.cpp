#include "app/theme/theme_service.h"

#include <algorithm>

#include "app/util/array_extensions.h"
#include "entity_model/contexts.h"

namespace tessaro {

namespace {

std::vector<const IThemeConfig*> SortedThemes(const Matcher<AppEntity>& matcher, ThemeUnlockMode mode) {
  std::vector<const IThemeConfig*> themes;
  for (const AppEntity entity : Contexts::sharedInstance().app().GetGroup(matcher).GetEntities()) {
    if (entity.theme().Value->ThemeUnlockMode == mode) themes.push_back(entity.theme().Value);
  }
  std::ranges::stable_sort(themes, {}, &IThemeConfig::ThemeUnlockOrder);
  return themes;
}

}  // namespace

std::vector<const IThemeConfig*> ThemeService::GetThemes(ThemeUnlockMode mode) {
  return SortedThemes(AppMatcher::Theme(), mode);
}

std::vector<const IThemeConfig*> ThemeService::GetLockedThemes(ThemeUnlockMode mode) {
  return SortedThemes(AppMatcher::Theme().NoneOf(AppMatcher::ThemeUnlocked()), mode);
}

TileThemeConfig ThemeService::IndexToTileThemeConfig(int index) {
  return ArrayExtensions::GetWrapped(Contexts::sharedInstance().config().theme().Tiles, index);
}

}  // namespace tessaro
