#pragma once

#include "engine/canvas/graphic.h"

namespace tessaro {

class Sprite;

enum class ImageMode {
  Simple,          ///< Stretched over the rectangle.
  PreserveAspect,  ///< As large as fits, in the middle.
  Sliced,          ///< Stretched but for its border, which shrinks only where the rectangle is too small for it.
};

/// Shows a sprite tinted by the colour, or without a sprite the plain colour.
class Image : public Graphic {
 public:
  explicit Image(const Sprite* sprite = nullptr, ImageMode mode = ImageMode::Simple) : _sprite(sprite), _mode(mode) {}

  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { SetAndInvalidateLayout(_sprite, sprite); }
  void SetMode(ImageMode mode) { SetAndInvalidateLayout(_mode, mode); }

  /// Scales a sliced sprite's border, so that one rounded sprite serves for every radius.
  void SetBorderScale(float scale) { SetAndInvalidate(_borderScale, scale); }

  float PreferredWidth() const override { return NaturalSize().x; }
  float PreferredHeight(float /*width*/) const override { return NaturalSize().y; }
  void Paint(Painter& painter, const CanvasPlacement& placement) override;

 private:
  Vec2 NaturalSize() const;

  const Sprite* _sprite;
  ImageMode _mode;
  float _borderScale = 1;
};

}  // namespace tessaro
