/*
 * Feeds small key=value texts to the table parser and checks the value found or the error thrown.
 */
#include "ui/localization/text_table.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

TEST(TextTable, ReadsValues) {
  // A value is filled in one pass: with b=${c} and c=x, k=${b} gives ${c}, not x. A continued line
  // also skips blank and comment lines before its next part.
  const struct {
    const char* Text;
    const char* Value;
  } cases[] = {
      {"k = b = c ", "b = c"},
      {"k=one\\\n  two", "onetwo"},
      {"k=one \\\r\n\r\n# aside\r  two", "one two"},
      {"k=last\\", "last"},
      {"  # comment\n\nk=#1", "#1"},
      {"k=old\nk=new", "new"},
      {"k=a\\nb\\tc\\n", "a\nb\tc\n"},
      {"k=", ""},
      {"name=World\nk=Hello ${name}, ${name}!", "Hello World, World!"},
      {"k=${b}\nb=${c}\nc=x", "${c}"},
      {"k=${unknown} ${b} ${\nb=x", "${unknown} x ${"},
      {"k=${\\n${b}\nb=x", "${\nx"},
      {"k=${}\n=x", "${}"},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(TextTable(text).Find("k"), value) << text;
}

TEST(TextTable, RejectsALineWithoutAnEqualsSign) {
  using testing::StrEq;
  using testing::ThrowsMessage;
  // Continued lines are joined before the check, so the message holds both parts.
  EXPECT_THAT([] { TextTable("a=1\n  oops\\\n again"); },
              ThrowsMessage<InvalidKeyError>(StrEq("Invalid key: oopsagain")));
  EXPECT_THAT([] { TextTable("a=1\n   \nb=2"); }, ThrowsMessage<InvalidKeyError>(StrEq("Invalid key: ")));
}

}  // namespace
}  // namespace tessaro
