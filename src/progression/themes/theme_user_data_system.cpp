/*
 * Carries the chosen theme from one run to the next: `Initialize` sets it from the preferences,
 * and `Execute` writes its id back when the theme config is set.
 */
#include "progression/themes/theme_user_data_system.h"

#include "app/config/theme/theme_config.h"
#include "engine/storage/preferences.h"

namespace tessaro {
namespace {

constexpr char kKey[] = "Tessaro.Theme.Id";

}  // namespace

ThemeUserDataSystem::ThemeUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts.config(), {ConfigMatcher::ThemeConfig().Added()}), _contexts(contexts) {}

void ThemeUserDataSystem::Initialize() {
  const std::string id = Preferences::Instance().GetString(kKey, kDefaultThemeId);
  // The saved id may match no theme, hence the test for a missing entity below.
  AppEntity theme = _contexts.app().GetEntityWithTheme(id);
  // The dark theme lasts for one run only.
  if (!theme || id == kDarkThemeId) theme = _contexts.app().GetEntityWithTheme(kDefaultThemeId);
  _contexts.config().SetThemeConfig(theme.theme().Value);
}

void ThemeUserDataSystem::Execute(const std::vector<ConfigEntity>& /*entities*/) {
  // The dark theme's id is stored like any other. It is `Initialize` that passes over it.
  Preferences::Instance().SetString(kKey, _contexts.config().theme().Id);
}

}  // namespace tessaro
