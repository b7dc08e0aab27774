#pragma once

#include "ui/modal/modal_ui_page.h"

namespace tessaro {

/// Says that a change of consent counts from the next start. The only way out is to quit.
class GdprRestartGameView : public ModalUiScreen {
 public:
  static void Build(Object& root);

  void Link(Contexts& contexts, GameEntity entity) override;

 private:
  bool CoversPopups() const override { return true; }
};

}  // namespace tessaro
