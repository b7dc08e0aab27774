#pragma once

#include <vector>

#include "entity_model/game/fold_direction.h"
#include "levels/solver/cell_mask.h"

namespace tessaro {

/// Every form into which one shape can fold when it is alone on a picture, worked out with the game's own rule.
class Growth {
 public:
  struct Form {
    CellMask Cells = 0;
    /// One way to get here from the start. All ways are equally long.
    std::vector<FoldDirection> Folds;
    /// The forms that are one fold further.
    std::vector<int> Next;
  };

  Growth(const CellSet& start, const CellSet& picture);

  /// The start comes first, and no form before one that leads to it.
  const std::vector<Form>& Forms() const { return _forms; }
  CellMask Start() const { return _forms.front().Cells; }

  /// For each form, whether `goal` can still be reached from it.
  std::vector<bool> FormsLeadingTo(int goal) const;

 private:
  std::vector<Form> _forms;
};

}  // namespace tessaro
