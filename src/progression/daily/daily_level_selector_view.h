#pragma once

#include "puzzle/selectors/level_grid.h"
#include "ui/modal/modal_ui_page.h"

namespace tessaro {

/// The button of one daily level.
class DailyLevelItemView : public LevelItemView {
 private:
  bool IsDaily() const override { return true; }
};

/// The screen that lists the daily levels up to the newest.
class DailyLevelSelectorView : public ModalUiScreen {
 public:
  static void Build(Object& root);

  void Link(Contexts& contexts, GameEntity entity) override;

 private:
  /// The buttons go back to their pool only now, so that they stay in view while the screen slides out.
  void Cleanup(bool isPooled) override;

  LevelGrid* _grid = nullptr;
  Tween _scroll;
};

}  // namespace tessaro
