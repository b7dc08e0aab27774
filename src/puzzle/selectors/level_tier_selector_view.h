#pragma once

#include "app/views/custom_object_pool.h"
#include "engine/canvas/scroll_rect.h"
#include "puzzle/selectors/level_chunk_view.h"
#include "ui/modal/modal_ui_page.h"

namespace tessaro {

/// The screen that lists the tiers.
class LevelTierSelectorView : public ModalUiScreen, public IAnyCloseAllPopupsListener {
 public:
  static void Build(Object& root);

  LevelTierSelectorView();

  void Link(Contexts& contexts, GameEntity entity) override;
  void OnAnyCloseAllPopups(GameEntity) override { Close(); }

 private:
  /// The buttons go back to their pool only now, so that they stay in view while the screen slides out.
  void Cleanup(bool isPooled) override;

  ScrollRect* _scrollRect = nullptr;
  Object* _levelChunkParent = nullptr;
  Object* _commingSoon = nullptr;
  CustomObjectPool<LevelChunkView> _pool;
};

}  // namespace tessaro
