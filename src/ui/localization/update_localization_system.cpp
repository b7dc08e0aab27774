/*
 * Publishes a new `Localization` when a language is added, made of the base table and that
 * language's table. The base table is read once, in the constructor, and a failure there stops
 * with a `StartupError`. A broken language table is logged and becomes an empty one, so that
 * lookups fall through to the base texts.
 */
#include "ui/localization/update_localization_system.h"

#include <fmt/format.h>

#include "app/assets/assets.h"
#include "ecs/support/logger.h"
#include "engine/core/startup_error.h"
#include "ui/localization/localization.h"
#include "ui/localization/text_asset.h"

namespace tessaro {
namespace {

constexpr Logger kLog("UpdateLocalizationSystem");
constexpr std::string_view kBaseName = "base";

std::string InFile(std::string_view name, std::string_view fault) {
  return fmt::format("{}: {}", TextAsset::FileOf(name), fault);
}

TextTable ReadLanguageTable(std::string_view language) {
  // Past the cache, which would warn about every language that has no table, English among them.
  const std::unique_ptr<TextAsset> asset = TextAsset::Load(Assets::Folder(), language);
  try {
    // A missing file is an ordinary case and gives an empty table without a log entry.
    return asset != nullptr ? TextTable(asset->Text) : TextTable();
  } catch (const InvalidKeyError& error) {
    kLog.Error(InFile(language, error.what()));
    return {};
  }
}

}  // namespace

TextTable ReadBaseTable() {
  const TextAsset* asset = Assets::Load<TextAsset>(kBaseName);
  if (asset == nullptr) throw StartupError(InFile(kBaseName, "cannot be read"));
  try {
    return TextTable(asset->Text);
  } catch (const InvalidKeyError& error) {
    // The parser's error knows the line but not the file, so the file's name is added here.
    throw StartupError(InFile(kBaseName, error.what()));
  }
}

UpdateLocalizationSystem::UpdateLocalizationSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app(), {AppMatcher::Language().Added()}),
      _contexts(contexts),
      _baseTable(ReadBaseTable()) {}

void UpdateLocalizationSystem::Execute(const std::vector<AppEntity>&) {
  AppContext& app = _contexts.app();
  // The constructor takes its tables by value, so `_baseTable` is copied and stays whole for the
  // next change of language.
  app.ReplaceLocalization(std::make_shared<Localization>(_baseTable, ReadLanguageTable(app.language().Value)));
}

}  // namespace tessaro
