/*
 * Builds the scrolling grid and draws its level buttons from a pool. AddTo puts the grid in the
 * list's content column and hands the item template to the constructor, whose pool factory
 * instantiates it under the grid's own object.
 */
#include "puzzle/selectors/level_grid.h"

#include "engine/layout/grid_layout.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

/// The padding is room for the stars and the blink.
constexpr GridLayoutStyle kGrid{
    .Columns = 5, .CellSize{160, 168}, .Spacing{30, 30}, .Padding = Insets::Symmetric(0, 24)};

void ResetItem(LevelItemView& item, bool isTaken) {
  // Stops the endless blink tween before the item is switched on or off.
  item.SetBlink(false);
  item.GetObject().SetActive(isTaken);
}

}  // namespace

LevelGrid& LevelGrid::AddTo(Object& column, Template itemTemplate) {
  const ScrollList list = AddScrollList(column);
  // A column around the grid lets entries added to Content() stack below it instead of taking a
  // cell.
  list.Content.Add<LinearLayout>(Axis::Vertical);
  Object& grid = list.Content.AddChild("Grid");
  grid.Add<GridLayout>(kGrid);
  return grid.Add<LevelGrid>(list.Scroll, std::move(itemTemplate));
}

LevelGrid::LevelGrid(ScrollRect& scroll, Template itemTemplate)
    : _scroll(scroll),
      _pool(
          [this, build = std::move(itemTemplate)]() -> LevelItemView& {
            return *GetObject().Instantiate("Level", build).Get<LevelItemView>();
          },
          ResetItem) {}

LevelItemView& LevelGrid::AddItem(int level) {
  LevelItemView& item = _pool.Get();
  item.Setup(level);
  return item;
}

}  // namespace tessaro
