#pragma once

#include "app/views/engine_view.h"
#include "engine/canvas/canvas_group.h"

namespace tessaro {

/// The notice above a board on which no shape can fold. It comes and goes by itself.
class NoMoreMovesView : public EngineView {
 public:
  static void Build(Object& root);

  void Link(Contexts& contexts, GameEntity entity) override;

 private:
  void OnUpdate() override;

  CanvasGroup* _canvasGroup = nullptr;
  Object* _notice = nullptr;
};

}  // namespace tessaro
