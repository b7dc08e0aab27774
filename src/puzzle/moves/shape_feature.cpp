/*
 * Registers the systems that carry out folds and unfolds and follow their effects.
 */
#include "puzzle/moves/shape_feature.h"

#include "puzzle/moves/complete_shape_system.h"
#include "puzzle/moves/fold_shape_system.h"
#include "puzzle/moves/unfold_shape_system.h"
#include "puzzle/tutorial/increase_tutorial_step_on_fold_system.h"

namespace tessaro {

ShapeFeature::ShapeFeature(Contexts& contexts) {
  // Stands ahead of `FoldShapeSystem`, which reads the `isShapeComplete` flag that this system
  // sets.
  Add<CompleteShapeSystem>(contexts);
  Add<IncreaseTutorialStepOnFoldSystem>(contexts);
  Add<FoldShapeSystem>(contexts);
  Add<UnfoldShapeSystem>(contexts);
}

}  // namespace tessaro
