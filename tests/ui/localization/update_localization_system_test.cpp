/*
 * Runs the system that loads the language tables against files written by each test. GreetingIn
 * switches the language, updates once and reads one key from the result. A bad language file falls
 * back to the base, while a bad base throws.
 */
#include "ui/localization/update_localization_system.h"

#include <gmock/gmock.h>

#include "app/assets/assets.h"
#include "ecs/support/logger.h"
#include "engine/core/startup_error.h"
#include "support/files.h"
#include "ui/localization/localization.h"

namespace tessaro {
namespace {

using testing::HasSubstr;

class TextFiles : public testing::Test {
 protected:
  std::string GreetingIn(const std::string& language) {
    UpdateLocalizationSystem system(_contexts);
    _contexts.app().ReplaceLanguage(language);
    system.Update();
    return _contexts.app().localization().value->Item("greet");
  }

  // The folder must be declared before _assets, which takes its path on construction.
  TemporaryFolder _folder;
  Assets _assets{_folder.Path()};
  Contexts _contexts;
};

TEST_F(TextFiles, ABrokenOrMissingLanguageLeavesTheBaseTexts) {
  std::vector<std::string> log;
  const LogAppender appender([&](std::string_view line) { log.emplace_back(line); });
  _folder.Write("text/base.txt", "greet=Hello");
  _folder.Write("text/German.txt", "\xEF\xBB\xBF# With a byte order mark\ngreet=Hallo");
  _folder.Write("text/French.txt", "greet=Salut\noups");

  EXPECT_EQ(GreetingIn("German"), "Hallo");
  EXPECT_EQ(GreetingIn("Faroese"), "Hello");
  EXPECT_EQ(GreetingIn("French"), "Hello");
  // One entry only: the missing Faroese file is not logged, and the valid first line of French is
  // dropped with the broken one.
  EXPECT_THAT(log, testing::ElementsAre(HasSubstr("text/French.txt: Invalid key: oups")));
}

TEST_F(TextFiles, ABrokenBaseStopsTheStart) {
  _folder.Write("text/base.txt", "oops");
  EXPECT_THAT([this] { GreetingIn("German"); },
              testing::ThrowsMessage<StartupError>(testing::StrEq("text/base.txt: Invalid key: oops")));
}

}  // namespace

}  // namespace tessaro
