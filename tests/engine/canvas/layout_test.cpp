/*
 * Builds small object trees with layouts, lets a frame run and compares the resulting rectangles.
 * The expected numbers follow from paddings, spacings and preferred sizes, and the comments at the
 * checks work them out. Bounds turns the result into whole canvas units, so that tests can compare
 * plain integers.
 */
#include "engine/layout/grid_layout.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/linear_layout.h"
#include "engine/stage_fixture.h"

namespace tessaro {
namespace {

/// Wraps like a text: the narrower, the taller.
class Paragraph : public TouchArea {
 public:
  float PreferredWidth() const override { return 800; }
  // At a width of 300 this gives ceil(2.67) = 3 lines of 50, so 150.
  float PreferredHeight(float width) const override { return std::ceil(800 / width) * 50; }
};

class LayoutTest : public StageFixture {
 protected:
  static Object& AddBox(Object& parent, Vec2 size) {
    Object& box = parent.AddChild("box");
    box.Add<LayoutElement>().SetPreferredSize(size);
    return box;
  }

  /// Left, bottom, width and height in canvas units from the screen's bottom left corner.
  static std::array<int, 4> Bounds(const Object& object) {
    const Rect rect = object.Rect().LocalRect();
    // The position is in pixels, two canvas units each, while the rectangle is in canvas units
    // relative to that position.
    const Vec2Int corner = glm::round(Vec2(object.Position()) * 2.0F + rect.Min);
    return {corner.x, corner.y, static_cast<int>(rect.Size().x), static_cast<int>(rect.Size().y)};
  }
};

TEST_F(LayoutTest, APanelFitsItsWrappedContentAndFollowsItsChanges) {
  Object& panel = AddCanvas().AddChild("panel");
  panel.Rect().Pin({0, 0}, {520, 0});
  panel.Add<LinearLayout>(Axis::Vertical, LinearLayoutStyle{.Spacing = 20, .Padding = Insets::All(10)});
  panel.Add<ContentFitter>();
  Object& row = panel.AddChild("row");
  row.Add<LinearLayout>(Axis::Horizontal);
  const Object& icon = AddBox(row, {200, 100});
  Object& text = row.AddChild("text");
  text.Add<Paragraph>();
  Object& button = AddBox(panel, {300, 120});
  RunFrames();

  // Inside the padding 500 units are left: 200 for the icon and 300 for the text, which grows 150
  // tall. The height is 10 + 150 + 20 + 120 + 10 = 310.
  EXPECT_EQ(Bounds(panel), (std::array{0, 0, 520, 310}));
  // The row starts at 10 + 120 + 20 = 150, and the icon is centred in its height, 25 higher.
  EXPECT_EQ(Bounds(icon), (std::array{10, 175, 200, 100}));
  EXPECT_EQ(Bounds(text), (std::array{210, 150, 300, 150})) << "the text gives way to the icon";
  EXPECT_EQ(Bounds(button), (std::array{110, 10, 300, 120}));

  button.SetActive(false);
  RunFrames();
  // The inactive button gives up its 120 and the spacing of 20 as well.
  EXPECT_EQ(Bounds(panel), (std::array{0, 0, 520, 170}));
}

TEST_F(LayoutTest, AFlexibleGridTakesWhatABarLeavesOfAWiderScreen) {
  // The canvas becomes 1500 by 2000 units, of which the bar takes 150 at the bottom.
  _screen.Resize({750, 1000});
  Object& canvas = AddCanvas();
  canvas.Add<LinearLayout>(Axis::Vertical);
  Object& grid = canvas.AddChild("grid");
  grid.Add<LayoutElement>().SetFlexibility(1);
  grid.Add<GridLayout>(GridLayoutStyle{.Columns = 2, .CellSize = {200, 100}, .Spacing = {100, 10}});
  for (int i = 0; i < 3; ++i) grid.AddChild("cell");
  canvas.AddChild("bar").Add<LayoutElement>().SetPreferredHeight(150);
  RunFrames();

  EXPECT_EQ(Bounds(grid), (std::array{0, 150, 1500, 1850}));
  // Two columns and their gap take 500 units, centred from 500 to 1000, so the second cell starts
  // at 800. The third starts the next row, 110 lower.
  EXPECT_EQ(Bounds(*grid.Children()[1]), (std::array{800, 1900, 200, 100}));
  EXPECT_EQ(Bounds(*grid.Children()[2]), (std::array{500, 1790, 200, 100}));
}

}  // namespace
}  // namespace tessaro
