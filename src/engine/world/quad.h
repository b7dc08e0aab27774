#pragma once

#include "engine/world/world_graphic.h"

namespace tessaro {

class Sprite;

/// A unit square about its object's origin that shows a tinted sprite, or without one the plain colour. It is seen
/// from both sides, and darkens as it turns away from the camera.
class Quad : public WorldGraphic {
 public:
  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { SetAndInvalidate(_sprite, sprite); }

  /// The sprite repeats `scale` times (more than 0), beginning `offset` into it at the bottom left corner.
  void SetTextureTransform(Vec2 scale, Vec2 offset) { SetAndInvalidate(_textureArea, Rect{offset, offset + scale}); }

  void Paint(Painter& painter, const WorldPlacement& placement) const override;

 private:
  const Sprite* _sprite = nullptr;
  Rect _textureArea{{0, 0}, {1, 1}};
};

}  // namespace tessaro
