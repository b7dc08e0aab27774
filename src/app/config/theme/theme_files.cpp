/*
 * Turns the .toml files of the themes folder into the list of themes, one file after another in
 * listing order. Each file has its Id checked, is completed from an earlier file if it names a
 * `Base`, and only then becomes a theme. The finished files are kept by Id, which serves both the
 * check for duplicates and the search for a base. At the end the default and the dark theme must
 * both be there.
 */
#include "app/config/theme/theme_files.h"

#include <map>

#include <fmt/format.h>

#include "app/assets/assets.h"
#include "app/config/file/config_value.h"
#include "engine/core/startup_error.h"

namespace tessaro {

namespace {

using FilesById = std::map<std::string, ConfigValue>;

void InheritFromBase(ConfigValue& file, const FilesById& earlier) {
  if (!file.Has("Base")) return;
  const std::string& id = file["Base"].AsText();
  const auto base = earlier.find(id);
  if (base == earlier.end()) file["Base"].Fail(fmt::format("names \"{}\", which is the Id of no earlier theme", id));
  file.Inherit(base->second);
}

}  // namespace

std::vector<IThemeConfig> LoadThemes() {
  std::vector<IThemeConfig> themes;
  FilesById files;
  for (const std::string& name : Assets::Folder().List("themes", ".toml")) {
    ConfigValue file = ConfigValue::Read(Assets::Folder(), name);
    const std::string id = file["Id"].AsText();
    if (themes.empty() && id != kDefaultThemeId) {
      file["Id"].Fail(fmt::format("must be \"{}\" in the first theme", kDefaultThemeId));
    }
    if (files.contains(id)) file["Id"].Fail("is that of an earlier theme");

    InheritFromBase(file, files);
    themes.push_back(ScriptableThemeConfig(file));
    file.RejectUnknownKeys();
    // Stored after it has inherited, so bases chain: if B builds on A and C on B, C also gets what
    // B took from A. `id` is a copy because `file` is moved away here.
    files.emplace(id, std::move(file));
  }
  for (const char* id : {kDefaultThemeId, kDarkThemeId}) {
    if (!files.contains(id)) throw StartupError(fmt::format("themes: no file has the Id \"{}\"", id));
  }
  return themes;
}

}  // namespace tessaro
