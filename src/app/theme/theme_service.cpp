/*
 * Answers questions about themes from the entities and the current configuration, and keeps
 * nothing between calls. Both list queries share one helper and differ in the matcher that picks
 * the entities. The lists are new, but their pointers lead to the themes that the entities refer
 * to.
 */
#include "app/theme/theme_service.h"

#include <algorithm>

#include "app/util/array_extensions.h"
#include "entity_model/contexts.h"

namespace tessaro {

namespace {

std::vector<const IThemeConfig*> Themes(const Matcher<AppEntity>& matcher, ThemeUnlockMode mode, ThemeOrder order) {
  std::vector<const IThemeConfig*> themes;
  for (const AppEntity entity : Contexts::sharedInstance().app().GetGroup(matcher).GetEntities()) {
    if (entity.theme().Value->ThemeUnlockMode == mode) themes.push_back(entity.theme().Value);
  }
  // Stable, so that unlock orders of 2, 1, 2 become 1, 2, 2 with the two equal themes still in
  // their former sequence.
  if (order == ThemeOrder::UnlockOrder) std::ranges::stable_sort(themes, {}, &IThemeConfig::ThemeUnlockOrder);
  return themes;
}

}  // namespace

std::vector<const IThemeConfig*> ThemeService::GetThemes(ThemeUnlockMode mode, ThemeOrder order) {
  return Themes(AppMatcher::Theme(), mode, order);
}

std::vector<const IThemeConfig*> ThemeService::GetLockedThemes(ThemeUnlockMode mode) {
  return Themes(AppMatcher::Theme().NoneOf(AppMatcher::ThemeUnlocked()), mode, ThemeOrder::UnlockOrder);
}

TileThemeConfig ThemeService::IndexToTileThemeConfig(int index) {
  return ArrayExtensions::GetWrapped(Contexts::sharedInstance().config().theme().Tiles, index);
}

}  // namespace tessaro
