/*
 * Checks what the desktop device does with locale names, links and requests for an advertising
 * identifier. Callbacks given to the device record what it does, so no browser opens.
 */
#include "engine/device/desktop_device.h"

#include <gmock/gmock.h>

#include "engine/core/console.h"
#include "engine/device/system_locale.h"

namespace tessaro {
namespace {

struct Owner : Mortal {};

TEST(SystemLocaleTest, NamesTheLanguageAndTheCountry) {
  const std::array<const char*, 3> cases[] = {
      {"de_AT.UTF-8", "German", "AT"}, {"fr_BE@euro", "French", "BE"}, {"zh_TW", "ChineseTraditional", "TW"},
      {"pt", "Portuguese", ""},        {"C.UTF-8", "English", ""},     {"mt_MT", "Unknown", "MT"},
  };
  for (const auto& [name, language, country] : cases) {
    EXPECT_THAT(SystemLocale::Parse(name), testing::FieldsAre(language, country)) << name;
  }
}

TEST(DesktopDeviceTest, OpensOnlyLinks) {
  std::vector<std::string> opened;
  DesktopDevice device({.OpenUrl = [&](const std::string& url) { opened.push_back(url); }});
  // The first four have no scheme before a colon; handed on, they could be taken for an option or
  // a program.
  for (const char* url : {"--help", "/bin/sh", "", ":", "market://details?id=a", "mailto:a@b"}) device.OpenUrl(url);
  EXPECT_THAT(opened, testing::ElementsAre("market://details?id=a", "mailto:a@b"));
}

TEST(DesktopDeviceTest, AnswersForTheAdvertisingIdentifierOnceLaterAndOnlyToTheLiving) {
  const Console console;
  DesktopDevice device;
  const Owner owner;
  int answers = 0;
  const auto count = [&](const std::string&, bool, const std::string&) { ++answers; };
  device.RequestAdvertisingIdentifier(owner, count);
  // This owner dies at the end of the statement, before the first Update, so its request must go
  // unanswered.
  device.RequestAdvertisingIdentifier(Owner(), count);
  EXPECT_EQ(answers, 0);
  device.Update();
  // A second update must not answer again.
  device.Update();
  EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace tessaro
