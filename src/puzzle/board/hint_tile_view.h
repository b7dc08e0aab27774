#pragma once

#include "engine/scene/behaviour.h"
#include "puzzle/board/board_space.h"

namespace tessaro {

/// One cell of a hint: a wash of the colour that belongs there, and on it a small copy of the tile at full strength,
/// since washes alone are hard to tell apart.
class HintTileView : public Behaviour {
 public:
  static HintTileView& Create(Object& parent, Cell cell);

  HintTileView(Quad& spriteRenderer, Quad& swatch) : _spriteRenderer(spriteRenderer), _swatch(swatch) {}

  void SetColor(Color color);
  void SetTexture(const Sprite* texture);

 private:
  Quad& _spriteRenderer;
  Quad& _swatch;
};

}  // namespace tessaro
