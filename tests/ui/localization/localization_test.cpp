/*
 * Checks text lookup, first with small tables written in the test and then with the tables that
 * ship. The shipped ones are loaded from the asset folder, so a missing or surplus key fails here.
 * Markup reduces a text to its placeholders and tags, so that two languages can be compared
 * without regard to wording.
 */
#include "ui/localization/localization.h"

#include <gmock/gmock.h>

#include "support/files.h"
#include "ui/localization/text_asset.h"

namespace tessaro {
namespace {

TextTable ShippedTable(std::string_view name) {
  return TextTable(TextAsset::Load(Resources(ShippedAssets()), name)->Text);
}

/// The placeholders and tags of a text, which a translation must keep.
std::multiset<std::string> Markup(const std::string& text) {
  // A multiset ignores word order but counts repeats. Each entry stops before its closing bracket,
  // so "Hello ${name}" yields "{name".
  std::multiset<std::string> markup;
  for (std::size_t at = text.find_first_of("{<"); at != std::string::npos; at = text.find_first_of("{<", at + 1)) {
    markup.insert(text.substr(at, text.find_first_of("}>", at) - at));
  }
  return markup;
}

TEST(Localization, AsksTheLanguageThenTheBaseThenShowsTheKey) {
  const Localization texts("name=World\ngreet=Hello ${name}\nbye=Bye ${name}", "greet=Hallo ${name}");
  EXPECT_EQ(texts.Item("greet"), "Hallo ${name}");
  // The base fills ${name} from its own table, whereas the translated greeting above keeps it, as
  // its table has no such key.
  EXPECT_EQ(texts.Item("bye"), "Bye World");
  EXPECT_EQ(texts.Item("missing"), "missing");
}

TEST(Localization, FillsEveryOccurrenceOfAnArgumentOnce) {
  const Localization texts("GameMenu.Level=${level} of ${level}");
  EXPECT_EQ(texts.GameMenuLevel("7"), "7 of 7");
  // An argument that looks like a placeholder is not expanded again.
  EXPECT_EQ(texts.GameMenuLevel("${level}"), "${level} of ${level}");
}

TEST(ShippedTexts, TheBaseTableHoldsExactlyTheDeclaredKeys) {
  const Localization texts(ShippedTable("base"), {});
// Each declared key must be present, and the count below then rules out extra ones.
#define EXPECT_KEY(Name, key) EXPECT_THAT(texts.Keys(), testing::Contains(key));
  TESSARO_TEXT_KEYS(EXPECT_KEY)
  EXPECT_EQ(texts.Keys().size(), 140U);

  EXPECT_THAT(texts.GdprText("Origami"), testing::HasSubstr("to Origami!"));
  EXPECT_EQ(texts.MainMenuHighscore("9"), "Best: 9");
  EXPECT_EQ(texts.AdsShowInterstitialButtonInfo("1", "2"), "Skipped: 1, last shown: 2");
  EXPECT_EQ(texts.GameMenuLevel("4"), "Level 4");
  EXPECT_EQ(texts.DailyLevelsGameMenuLevel("2"), "Daily 2");
  EXPECT_EQ(texts.ThemeSelectorThemeButtonLevelLock("3", "20"), "3/20");
  EXPECT_EQ(texts.Item(texts.LevelSelectorTierKey("8")), texts.LevelSelectorTier8());
}

TEST(ShippedTexts, EveryLanguageTranslatesTheSameKeysAndKeepsTheirMarkup) {
  const TextTable base = ShippedTable("base");
  for (const char* language : {"German", "French", "Spanish", "Italian", "Portuguese"}) {
    const TextTable table = ShippedTable(language);
    EXPECT_EQ(table.Keys(), ShippedTable("German").Keys()) << language;
    for (const std::string& key : table.Keys()) {
      // Asserts rather than expects, because the next line dereferences both lookups.
      ASSERT_TRUE(base.Find(key)) << language << " " << key;
      EXPECT_EQ(Markup(*table.Find(key)), Markup(*base.Find(key))) << language << " " << key;
    }
  }
}

}  // namespace
}  // namespace tessaro
