/*
 * Catches drags that start beside the shapes and requests a fold of the selected shape, choosing
 * the direction as a drag on a shape does outside the tutorial.
 */
#include "puzzle/board/unfold_selected_shape_controller.h"

#include "engine/input/hit_box.h"
#include "engine/scene/object.h"
#include "entity_model/contexts.h"
#include "puzzle/board/board_space.h"
#include "puzzle/rules/swipe.h"

namespace tessaro {

void UnfoldSelectedShapeController::Build(Object& root) {
  constexpr Vec2 kBeyondAnyScreen(10000);
  root.SetLocalPosition({0, 0, kBoardDepth + 1});
  root.Add<HitBox>(kBeyondAnyScreen);
  root.Add<UnfoldSelectedShapeController>();
}

void UnfoldSelectedShapeController::OnBeginDrag(const PointerEvent& event) {
  const GameEntity shape = Contexts::sharedInstance().game().selectedShapeEntity();
  // With no shape selected, the swipe has no effect.
  if (shape) shape.ReplaceFold(SwipeToDirection(event.Delta));
}

}  // namespace tessaro
