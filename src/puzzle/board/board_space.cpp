/*
 * Adds a named child with a quad, placed relative to its parent, with the position of `layer` in
 * the enum as its layer number.
 */
#include "puzzle/board/board_space.h"

#include "engine/scene/object.h"

namespace tessaro {

Quad& AddQuad(Object& parent, std::string name, Vec3 localPosition, BoardLayer layer) {
  Object& object = parent.AddChild(std::move(name));
  object.SetLocalPosition(localPosition);
  Quad& quad = object.Add<Quad>();
  quad.SetLayer(static_cast<int>(layer));
  return quad;
}

}  // namespace tessaro
