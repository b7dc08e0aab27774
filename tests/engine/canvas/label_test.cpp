/*
 * Checks how text is measured, broken into lines, fitted to a box and searched for links. AddLabel
 * makes a label on a canvas of its own, with 100 as its largest font size. WidthOf measures with
 * such a label, and the other helpers and tests derive their boxes and touch points from it, so no
 * glyph widths are written down here.
 */
#include "engine/canvas/label.h"

#include "engine/core/resources.h"
#include "engine/stage_fixture.h"
#include "support/files.h"

namespace tessaro {
namespace {

class LabelTest : public StageFixture {
 protected:
  /// A label at the top left of the screen.
  Label& AddLabel(std::string_view text, Vec2 size) {
    Object& object = AddCanvas().AddChild("Label");
    object.Rect().Pin({0, 1}, size);
    auto& label = object.Add<Label>();
    label.SetFont(_font.get());
    label.SetMaxSize(100);
    label.SetText(text);
    return label;
  }

  // The empty box does not matter, as the preferred width is that of the text at full size. Each
  // call leaves another label on the stage.
  float WidthOf(std::string_view text) { return AddLabel(text, {0, 0}).PreferredWidth(); }

  std::vector<std::string> Lines(std::string_view text, std::string_view widestLine) {
    const Paragraph paragraph(*_font, text);
    std::vector<std::string> lines;
    // Dividing by 100 turns the width at font size 100 into that at size 1, which Paragraph
    // expects. The extra 0.05 keeps rounding from breaking a line that just fits.
    for (const Paragraph::Line& line : paragraph.Break(WidthOf(widestLine) / 100 + 0.05F)) {
      std::string& characters = lines.emplace_back();
      // Takes one byte for each glyph, so the text must be ASCII and have a glyph for each
      // character.
      for (const ShapedGlyph& glyph : line.Glyphs) characters += text[glyph.Byte];
    }
    return lines;
  }

  std::unique_ptr<Font> _font = Font::Load(Resources(ShippedAssets()), "Quicksand-Bold");
};

TEST_F(LabelTest, KernsAndReadsUtf8) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 2);
  EXPECT_FLOAT_EQ(WidthOf("ö"), WidthOf("o"));
  // The text ends in the first byte of a two-byte character, which must not spoil the rest.
  EXPECT_GT(WidthOf("broken \xc3"), 0);
}

TEST_F(LabelTest, BreaksLinesOnlyAtSpacesHyphensAndLineFeeds) {
  using Texts = std::vector<std::string>;
  // Both spaces at the break disappear, so "three" does not start with one.
  EXPECT_EQ(Lines("one two  three", "one two"), (Texts{"one two", "three"}));
  EXPECT_EQ(Lines("a\n\nb c", "wide enough"), (Texts{"a", "", "b c"}));
  EXPECT_EQ(Lines("well-known", "known"), (Texts{"well-", "known"}));
  // A word wider than the line stays whole on a line of its own, and the hyphen of "-5" is no
  // place to break.
  EXPECT_EQ(Lines("a unbreakable -5", "a"), (Texts{"a", "unbreakable", "-5"}));
  EXPECT_EQ(Lines("", "a"), Texts{});
}

TEST_F(LabelTest, TakesTheLargestSizeThatFits) {
  // The box has room for size 60.5, and the largest whole size below that is 60.
  Label& label = AddLabel("Datenschutz", {WidthOf("Datenschutz") * 0.605F, 1000});
  EXPECT_EQ(label.FontSize(), 60);
  EXPECT_FALSE(label.Overflows());

  label.SetMinSize(70);
  EXPECT_EQ(label.FontSize(), 70);
  EXPECT_TRUE(label.Overflows());

  // With spaces the text can wrap, and its widest word fits at full size.
  label.SetText("Da ten schutz");
  EXPECT_EQ(label.FontSize(), 100);

  label.SetMinSize(10);
  // In a box this wide the text stays on one line, so the height alone limits the size.
  label.GetObject().Rect().SetSizeDelta({5000, 45});
  EXPECT_EQ(label.FontSize(), 40);
}

TEST_F(LabelTest, KeepsItsFullSizeInTheRoomThatItAsksFor) {
  Label& label = AddLabel("The quick brown fox jumps over the lazy dog", {0, 0});
  // The first width is the exact one of a single line, where a rounding error would already wrap
  // the last word.
  for (const float width : {label.PreferredWidth(), 900.0F, 500.0F}) {
    label.GetObject().Rect().SetSizeDelta({width, label.PreferredHeight(width)});
    EXPECT_EQ(label.FontSize(), 100) << width;
  }
  EXPECT_GT(label.PreferredHeight(500), 4 * label.PreferredHeight(label.PreferredWidth()));
}

TEST_F(LabelTest, FindsTheLinkUnderAScreenPoint) {
  Label& label = AddLabel("Sée <link=\"a\">our\nterms</link>\n<link=\"b\">mail</link> us", {1000, 1000});
  label.SetAlignment(TextAlignment::Left);
  label.SetVerticalAlignment(VerticalTextAlignment::Top);
  EXPECT_EQ(label.PlainText(), "Sée our\nterms\nmail us");

  const auto linkAt = [&](std::string_view textBefore, int line) {
    const TextLink* link = label.LinkAt(Vec2(WidthOf(textBefore), 2000 - 55 - 125 * line) / 2.0F);
    return link ? link->Id + ":" + link->Text : "none";
  };
  EXPECT_EQ(linkAt("S", 0), "none");
  EXPECT_EQ(linkAt("Sée o", 0), "a:our\nterms");
  // A link broken over two lines is found from either one and reports its whole text.
  EXPECT_EQ(linkAt("t", 1), "a:our\nterms");
  EXPECT_EQ(linkAt("m", 2), "b:mail");
  EXPECT_EQ(linkAt("mail u", 2), "none");
  EXPECT_EQ(linkAt("m", 3), "none");
}

TEST_F(LabelTest, LeavesBrokenMarkupAsItIs) {
  // An unmatched or unfinished tag counts as ordinary text, so nothing the reader should see gets
  // lost.
  for (const char* text : {"1 < 2", "<link=\"a\">open", "<link=\"a", "</link>"}) {
    EXPECT_EQ(AddLabel(text, {100, 100}).PlainText(), text);
  }
}

TEST_F(LabelTest, AsksForAPictureOnlyWhenSomethingChanges) {
  Label& label = AddLabel("Same", {100, 100});
  _stage.MarkDrawn();
  // Setting the values that a label already has must not cost a new picture.
  label.SetText("Same");
  label.SetFont(_font.get());
  label.SetMaxSize(100);
  EXPECT_FALSE(_stage.NeedsDrawing());
  label.SetText("Other");
  EXPECT_TRUE(_stage.NeedsDrawing());
}

}  // namespace
}  // namespace tessaro
