#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/run_instance.h"

namespace tessaro {

/// The preference with which the debug options make any player count as affected.
inline constexpr std::string_view kForceGdprPopupKey = "Gdpr.ForceGdprPopup";

/// Knows where the device is, and where players must be asked before data is collected.
class LocaleService : public RunInstance<LocaleService> {
 public:
  /// The members of the European Union in 2018.
  static constexpr std::array<std::string_view, 28> GdprCountryCodes{
      "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
      "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

  std::string CountryCode() const;
  bool NeedsGdprConsent(std::string_view countryCode) const;

  /// By the device's country, or because the debug options say so.
  bool IsUserAffectedByGdpr() const;
};

}  // namespace tessaro
