/*
 * Decides from the device's country or a stored debug preference whether the player must be asked
 * for consent.
 */
#include "services/consent/locale_service.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/storage/preferences.h"

namespace tessaro {

std::string LocaleService::CountryCode() const { return Device::Instance().Country(); }

bool LocaleService::NeedsGdprConsent(std::string_view countryCode) const {
  // The match is exact, so "DE" is found, but "de" or an empty code is not.
  return std::ranges::find(GdprCountryCodes, countryCode) != GdprCountryCodes.end();
}

bool LocaleService::IsUserAffectedByGdpr() const {
  return NeedsGdprConsent(CountryCode()) || Preferences::Instance().GetInt(kForceGdprPopupKey) == 1;
}

}  // namespace tessaro
