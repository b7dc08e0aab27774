/*
 * Feeds small hand-drawn levels to the checks that review single levels and whole sets. Capital
 * letters are the cells of a shape at the start and small letters the rest of its solution. Faults
 * are matched by part of their text, and those of a set also by their order.
 */
#include <gmock/gmock.h>

#include "levels/design/level_painter.h"
#include "levels/design/picture.h"
#include "levels/review/level_check.h"
#include "levels/review/set_check.h"
#include "support/files.h"

namespace tessaro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using Rows = std::vector<std::string>;

TEST(LevelCheck, SaysWhatIsWrongWithALevel) {
  // In "aAa" the middle cell can fold to one side, after which the other has no room for two. In
  // the fourth case the hint of shape 0 has six cells, but one cell can only grow to 2, 4 or 8.
  const std::pair<Rows, std::string> cases[] = {
      {{"AAAAAAaaaaaa"}, "12 x 1"},         {{"aAa"}, "cannot be won"},
      {{"AaB"}, "never folds shape 1"},     {{"AaaB", "aaab"}, "shape 0 cannot fold into its hint"},
      {{"Aa##"}, "leaves cells uncovered"},
  };
  for (const auto& [rows, fault] : cases) {
    EXPECT_THAT(FindLevelFault(Picture::Parse(rows).ToLevel()), Optional(HasSubstr(fault))) << rows.front();
  }
  EXPECT_EQ(FindLevelFault(Picture::Parse({"AaBb", "aabb"}).ToLevel()), std::nullopt);
}

TEST(SetCheck, NamesBadFilesAndPicturesThatComeTooOften) {
  const TemporaryFolder folder;
  ILevelConfig config{.EmptyColor = kBlack, .ShapeColors = {{Color::FromRgb(0xff0000)}, {Color::FromRgb(0x00ff00)}}};
  const auto save = [&](const std::string& name, const Rows& rows) {
    EXPECT_TRUE(PaintLevel(Picture::Parse(rows).ToLevel(), config, config.ShapeColors).SavePng(folder.Path() / name));
    return folder.Path() / name;
  };
  // The flipped picture is the tee turned by half and the turned one by a quarter, and both must
  // be recognised. The two colour files hold the same "AaBb", yet only the one in the regular list
  // is a fault.
  config.LevelTextures = {save("tee.png", {"AAaa", ".Aa."}), save("flipped.png", {".aA.", "aaAA"}),
                          folder.Write("broken.png", "no picture"), save("early-colour.png", {"AaBb"})};
  config.DailyLevelTextures = {save("late-colour.png", {"AaBb"}), save("turned.png", {"A.", "AA", "aa", "a."})};

  EXPECT_THAT(FindSetFaults(LevelSet::Review(config)),
              ElementsAre(HasSubstr("flipped.png: the picture is that of the level before"),
                          HasSubstr("broken.png: the level image cannot be read"), HasSubstr("early-colour.png: "),
                          AllOf(HasSubstr("turned.png: the picture already serves"), HasSubstr("tee.png"))));
}

}  // namespace
}  // namespace tessaro
