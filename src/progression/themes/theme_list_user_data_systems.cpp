#include "progression/themes/theme_list_user_data_systems.h"

#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/storage/preferences.h"

namespace tessaro {
namespace {

std::set<std::string> LoadIds(std::string_view key) {
  constexpr char kSpace[] = " \t\r\n";
  std::set<std::string> ids;
  std::istringstream list(Preferences::Instance().GetString(key));
  for (std::string piece; std::getline(list, piece, ',');) {
    const std::size_t first = piece.find_first_not_of(kSpace);
    if (first != std::string::npos) ids.insert(piece.substr(first, piece.find_last_not_of(kSpace) + 1 - first));
  }
  return ids;
}

}  // namespace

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
