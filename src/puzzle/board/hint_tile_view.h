#pragma once

#include "engine/scene/object.h"
#include "puzzle/board/board_space.h"

namespace tessaro {

/// One cell of a hint.
class HintTileView : public Behaviour {
 public:
  static HintTileView& Create(Object& parent, Cell cell) {
    Quad& renderer = AddQuad(parent, "Hint", OnBoard(cell), BoardLayer::Hints);
    return renderer.GetObject().Add<HintTileView>(renderer);
  }

  explicit HintTileView(Quad& spriteRenderer) : _spriteRenderer(spriteRenderer) {}

  void SetColor(Color color) { _spriteRenderer.SetColor(color); }
  void SetTexture(const Sprite* texture) { _spriteRenderer.SetSprite(texture); }

 private:
  Quad& _spriteRenderer;
};

}  // namespace tessaro
