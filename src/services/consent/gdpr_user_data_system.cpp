#include "services/consent/gdpr_user_data_system.h"

#include "engine/storage/preferences.h"

namespace tessaro {
namespace {

/// A number that stands for no answer is not taken for one.
std::optional<GdprConsent> StoredConsent() {
  const int number = Preferences::Instance().GetInt(GdprUserDataSystem::Key, -1);
  if (number < 0 || number > static_cast<int>(GdprConsent::OptOut)) return std::nullopt;
  return static_cast<GdprConsent>(number);
}

}  // namespace

void GdprUserDataSystem::Initialize() {
  AppContext& app = _contexts.app();
  const std::optional<GdprConsent> stored = StoredConsent();
  app.isFirstGdprConsentRequest(!stored);

  const GdprConsent consent = stored.value_or(GdprConsent::RequiresUserInput);
  // Only affected players are asked, so for anyone else an open question would hold up the start for ever.
  const bool isNeverAsked = consent == GdprConsent::RequiresUserInput && !app.isUserAffectedByGdpr();
  app.SetGdpr(isNeverAsked ? GdprConsent::NotRequired : consent);
}

void GdprUserDataSystem::Execute(const std::vector<AppEntity>&) {
  Preferences::Instance().SetInt(Key, static_cast<int>(_contexts.app().gdpr().Value));
}

}  // namespace tessaro
