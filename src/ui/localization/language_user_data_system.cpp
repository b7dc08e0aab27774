/*
 * Fills the app's language from the stored preference, with the device's language as the default,
 * and stores it again under the same `Key` when a language is added. Execute reads the context,
 * not the entities it is given.
 */
#include "ui/localization/language_user_data_system.h"

#include "engine/device/device.h"
#include "engine/storage/preferences.h"

namespace tessaro {

LanguageUserDataSystem::LanguageUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app(), {AppMatcher::Language().Added()}), _contexts(contexts) {}

void LanguageUserDataSystem::Initialize() {
  _contexts.app().SetLanguage(Preferences::Instance().GetString(Key, Device::Instance().SystemLanguage()));
}

void LanguageUserDataSystem::Execute(const std::vector<AppEntity>&) {
  Preferences::Instance().SetString(Key, _contexts.app().language().Value);
}

}  // namespace tessaro
