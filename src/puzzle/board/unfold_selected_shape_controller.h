#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/behaviour.h"

namespace tessaro {

/// The table behind the board: a swipe beside the shapes folds the one that was touched last.
class UnfoldSelectedShapeController : public Behaviour, public IDragHandler {
 public:
  static void Build(Object& root);

  void OnBeginDrag(const PointerEvent& event) override;
};

}  // namespace tessaro
