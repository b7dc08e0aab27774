/*
 * Keeps a theme flag in the preferences as a list of ids. Initialize puts the flag on the themes
 * listed, and Execute writes later changes back.
 */
#include "progression/themes/theme_list_user_data_systems.h"

#include <set>

#include <fmt/format.h>

#include "app/util/comma_list.h"
#include "engine/storage/preferences.h"

namespace tessaro {
namespace {

std::set<std::string> LoadIds(std::string_view key) {
  const std::vector<std::string> ids = SplitCommaList(Preferences::Instance().GetString(key));
  return {ids.begin(), ids.end()};
}

}  // namespace

// The key is held as a view, so its text must outlive the system.
ThemeListUserDataSystem::ThemeListUserDataSystem(AppContext& app, int flagIndex, std::string_view key)
    : ReactiveSystem(app, {Matcher<AppEntity>(Selection::Of(flagIndex)).AddedOrRemoved()}),
      _app(app),
      _flag(AppComponentsLookup::Id(flagIndex)),
      _key(key) {}

void ThemeListUserDataSystem::Initialize() {
  for (const std::string& id : LoadIds(_key)) {
    if (const AppEntity theme = _app.GetEntityWithTheme(id)) theme.SetFlag(_flag, true);
  }
}

void ThemeListUserDataSystem::Execute(const std::vector<AppEntity>& themes) {
  // Starting from the stored list, not from the entities, keeps ids that match no theme. The set
  // drops duplicates.
  std::set<std::string> ids = LoadIds(_key);
  for (const AppEntity theme : themes) {
    if (theme.Has(_flag)) {
      ids.insert(theme.theme().Id);
    } else {
      ids.erase(theme.theme().Id);
    }
  }
  Preferences::Instance().SetString(_key, fmt::format("{}", fmt::join(ids, ", ")));
}

}  // namespace tessaro
