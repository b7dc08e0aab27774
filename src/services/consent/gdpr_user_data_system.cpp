#include "services/consent/gdpr_user_data_system.h"

namespace tessaro {

void GdprUserDataSystem::Load(std::optional<int> stored) {
  // A number that stands for no answer must not be taken for consent.
  const bool isValid = stored && *stored >= 0 && *stored <= static_cast<int>(GdprConsent::OptOut);
  _app.isFirstGdprConsentRequest(!isValid);

  const GdprConsent consent = isValid ? static_cast<GdprConsent>(*stored) : GdprConsent::RequiresUserInput;
  // Only affected players are asked, so for anyone else an open question would hold up the start for ever.
  const bool isNeverAsked = consent == GdprConsent::RequiresUserInput && !_app.isUserAffectedByGdpr();
  _app.SetGdpr(isNeverAsked ? GdprConsent::NotRequired : consent);
}

}  // namespace tessaro
