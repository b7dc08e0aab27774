#pragma once

#include "entity_model/feature.h"
#include "services/consent/continue_with_gdpr_consent_system.h"
#include "services/consent/gdpr_user_data_system.h"

namespace tessaro {

/// Data-protection consent, for which the outside services and the loading of the game wait.
struct GdprFeature : Feature {
  explicit GdprFeature(Contexts& contexts) {
    Add<GdprUserDataSystem>(contexts);
    Add<ContinueWithGdprConsentSystem>(contexts);
  }
};

}  // namespace tessaro
