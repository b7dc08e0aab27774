/*
 * Explores the folds of one shape breadth first. The list of forms is both the result and the
 * queue: new forms go to its end, and the outer loop ends once it has caught up with them.
 */
#include "levels/solver/growth.h"

#include "puzzle/rules/fold.h"

namespace tessaro {

Growth::Growth(const CellSet& start, const CellSet& picture) : _forms{{.Cells = ToMask(start)}} {
  const Board emptyBoard{picture};
  for (std::size_t from = 0; from < _forms.size(); ++from) {
    const CellSet tiles = ToCells(_forms[from].Cells);
    for (const FoldDirection direction : kFoldDirections) {
      const FoldResult result = TryFold(tiles, direction, emptyBoard);
      if (!result.Success) continue;

      // Different folds can give the same cells. Such a form is stored once, with the folds that
      // reached it first, but is linked from each predecessor.
      const CellMask cells = ToMask(result.Tiles);
      const auto to = std::ranges::find(_forms, cells, &Form::Cells) - _forms.begin();
      if (to == std::ssize(_forms)) {
        _forms.push_back({.Cells = cells, .Folds = _forms[from].Folds});
        _forms.back().Folds.push_back(direction);
      }
      _forms[from].Next.push_back(static_cast<int>(to));
    }
  }
}

std::vector<bool> Growth::FormsLeadingTo(int goal) const {
  std::vector<bool> leads(_forms.size());
  leads[goal] = true;
  // Links only point to later forms, so one backward pass suffices, and forms after the goal stay
  // false.
  for (int form = goal - 1; form >= 0; --form) {
    leads[form] = std::ranges::any_of(_forms[form].Next, [&](int next) -> bool { return leads[next]; });
  }
  return leads;
}

}  // namespace tessaro
