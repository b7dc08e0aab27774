/*
 * Checks that `Assets` remembers what each load gave, a miss included, separately for each asset
 * type.
 */
#include "app/assets/assets.h"

#include <gmock/gmock.h>

#include "ecs/support/logger.h"
#include "support/files.h"

namespace tessaro {
namespace {

// `Kind` has no use inside the type; it makes `Note<0>` and `Note<1>` distinct types, so that one
// name can be loaded afresh for the second.
template <int Kind>
struct Note {
  std::string Text;

  static std::unique_ptr<Note> Load(const Resources& resources, std::string_view name) {
    const std::optional<std::string> text = resources.Read(name);
    return text ? std::make_unique<Note>(*text) : nullptr;
  }
};

TEST(Assets, LooksForEachNameOncePerKind) {
  const TemporaryFolder folder;
  const Assets assets(folder.Path());
  std::vector<std::string> log;
  const LogAppender appender([&](std::string_view line) { log.emplace_back(line); });
  folder.Write("early", "first");
  const Note<0>* early = Assets::Load<Note<0>>("early");
  EXPECT_EQ(Assets::Load<Note<0>>("late"), nullptr);

  folder.Write("early", "second");
  folder.Write("late", "too late");
  EXPECT_EQ(Assets::Load<Note<0>>("early"), early);
  EXPECT_EQ(early->Text, "first");
  EXPECT_EQ(Assets::Load<Note<0>>("late"), nullptr);
  EXPECT_EQ(Assets::Load<Note<1>>("early")->Text, "second");

  // The exact match wants one warning for each of the two loads of "late", though its file exists
  // by the second.
  const auto warning = testing::EndsWith("AssetCache: Loaded late but was null");
  EXPECT_THAT(log, testing::ElementsAre(warning, warning));
}

}  // namespace
}  // namespace tessaro
