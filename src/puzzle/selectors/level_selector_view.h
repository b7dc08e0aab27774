#pragma once

#include "puzzle/selectors/level_grid.h"
#include "ui/modal/modal_ui_page.h"

namespace tessaro {

/// The screen that lists the levels of the tier that its entity names.
class LevelSelectorView : public ModalUiScreen, public ILevelTierListener, public IAnyCloseAllPopupsListener {
 public:
  static void Build(Object& root);

  void Link(Contexts& contexts, GameEntity entity) override;
  void OnLevelTier(GameEntity entity, int value) override;
  void OnAnyCloseAllPopups(GameEntity) override { Close(); }

 private:
  /// The buttons go back to their pool only now, so that they stay in view while the screen slides out.
  void Cleanup(bool isPooled) override;

  UiLabel* _title = nullptr;
  LevelGrid* _grid = nullptr;
  Object* _commingSoon = nullptr;
};

}  // namespace tessaro
