/*
 * Decides with bitwise tests whether a set of components fits a selection.
 */
#include "ecs/core/matcher.h"

namespace tessaro {

Selection Selection::Of(int index) { return {.All = ComponentMask().set(index)}; }

bool Selection::Matches(const ComponentMask& components) const {
  // An empty Any is skipped, since no components could overlap with it.
  return (components & All) == All && (Any.none() || (components & Any).any()) && (components & None).none();
}

ComponentMask Selection::Mentioned() const { return All | Any | None; }

}  // namespace tessaro
