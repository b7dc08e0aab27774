#pragma once

#include "entity_model/feature.h"
#include "ui/localization/language_user_data_system.h"
#include "ui/localization/update_localization_system.h"

namespace tessaro {

/// Chooses the language and loads its texts.
struct LocalizationSystems : Feature {
  explicit LocalizationSystems(Contexts& contexts) {
    Add<LanguageUserDataSystem>(contexts);
    Add<UpdateLocalizationSystem>(contexts);
  }
};

}  // namespace tessaro
