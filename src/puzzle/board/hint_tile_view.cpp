/*
 * Builds and colours one hint cell from two quads: a wash of full cell size and a smaller swatch,
 * which is its child and sits at its centre.
 */
#include "puzzle/board/hint_tile_view.h"

#include "engine/scene/object.h"

namespace tessaro {

namespace {

constexpr float kSwatchSize = 0.38F;

}  // namespace

HintTileView& HintTileView::Create(Object& parent, Cell cell) {
  Quad& wash = AddQuad(parent, "Hint", OnBoard(cell), BoardLayer::Hints);
  Quad& swatch = AddQuad(wash.GetObject(), "Swatch", Vec3(0), BoardLayer::Hints);
  swatch.GetObject().SetLocalScale(Vec3(kSwatchSize));
  return wash.GetObject().Add<HintTileView>(wash, swatch);
}

void HintTileView::SetColor(Color color) {
  _spriteRenderer.SetColor(color);
  // The caller's alpha is meant for the wash, such as the 0.3 from `LevelView`.
  _swatch.SetColor(color.WithA(1));
}

void HintTileView::SetTexture(const Sprite* texture) {
  _spriteRenderer.SetSprite(texture);
  _swatch.SetSprite(texture);
}

}  // namespace tessaro
