#pragma once

#include "app/views/custom_object_pool.h"
#include "engine/canvas/scroll_rect.h"
#include "puzzle/selectors/level_item_view.h"

namespace tessaro {

/// The scrolling grid of level buttons on a selector screen.
class LevelGrid : public Behaviour {
 public:
  /// Takes the room that is left in a column. `Item` is `LevelItemView` or derives from it.
  template <class Item>
  static LevelGrid& AddTo(Object& column) {
    return AddTo(column, [](Object& item) { item.Add<Item>().Build(); });
  }

  LevelGrid(ScrollRect& scroll, Template itemTemplate);

  /// Appends the button of a level: set up, inactive, without star or blink.
  LevelItemView& AddItem(int level);
  void Clear() { _pool.PushAll(); }

  ScrollRect& Scroll() const { return _scroll; }
  /// The column that scrolls. What is added to it follows the grid.
  Object& Content() const { return *GetObject().Parent(); }

 private:
  static LevelGrid& AddTo(Object& column, Template itemTemplate);

  ScrollRect& _scroll;
  CustomObjectPool<LevelItemView> _pool;
};

}  // namespace tessaro
