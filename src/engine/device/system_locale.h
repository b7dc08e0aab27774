#pragma once

#include <string>
#include <string_view>

namespace tessaro {

/// The language and country of a POSIX locale, in the forms that `Device` gives them.
struct SystemLocale {
  std::string Language;
  std::string Country;

  /// From a name such as "de_AT.UTF-8".
  static SystemLocale Parse(std::string_view name);
  static SystemLocale FromEnvironment();
};

}  // namespace tessaro
