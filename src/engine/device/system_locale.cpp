/*
 * Turns the locale name in the environment into an English language name and a country code. The
 * name is cut into language and country, and the language is then looked up in a table.
 */
#include "engine/device/system_locale.h"

#include <cstdlib>
#include <utility>

namespace tessaro {
namespace {

// The first entry that matches the language, or the language and the country, holds.
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"", "English"},
    {"C", "English"},
    {"POSIX", "English"},
    {"zh_CN", "ChineseSimplified"},
    {"zh_SG", "ChineseSimplified"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_TW", "ChineseTraditional"},
    {"af", "Afrikaans"},
    {"ar", "Arabic"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"bs", "SerboCroatian"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"et", "Estonian"},
    {"eu", "Basque"},
    {"fi", "Finnish"},
    {"fo", "Faroese"},
    {"fr", "French"},
    {"he", "Hebrew"},
    {"hr", "SerboCroatian"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"is", "Icelandic"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lt", "Lithuanian"},
    {"lv", "Latvian"},
    {"nb", "Norwegian"},
    {"nl", "Dutch"},
    {"nn", "Norwegian"},
    {"no", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"sr", "SerboCroatian"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
    {"zh", "Chinese"},
};

}  // namespace

// "pt_BR.UTF-8" is cut to "pt_BR", then split into "pt" and "BR", and gives Portuguese and BR.
SystemLocale SystemLocale::Parse(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  const std::string_view language = name.substr(0, name.find('_'));
  // Without an underscore there is no country, and taking the rest from beyond the end would
  // throw.
  const std::string country(language == name ? "" : name.substr(language.size() + 1));
  for (const auto& [code, languageName] : kLanguageNames) {
    // Entries with a country must stand before their bare language, or that would match first. So
    // "zh_TW" gives ChineseTraditional, while "zh_MO", which has no entry, falls through to
    // Chinese.
    if (code == name || code == language) return {std::string(languageName), country};
  }
  // The country holds even when the language is not in the table: "fy_NL" gives Unknown and NL.
  return {"Unknown", country};
}

SystemLocale SystemLocale::FromEnvironment() {
  // The order is that of POSIX, where `LC_ALL` overrides the others and `LANG` is the fallback.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* name = std::getenv(variable);
    // A variable that is set but empty counts as unset, so the search goes on.
    if (name != nullptr && *name != '\0') return Parse(name);
  }
  return Parse("");
}

}  // namespace tessaro
