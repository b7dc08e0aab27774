#pragma once

#include "app/config/theme/theme_config.h"
#include "engine/scene/object.h"
#include "engine/world/particle_emitter.h"
#include "puzzle/board/board_space.h"

namespace tessaro {

/// One cell of a shape or of a flap.
class ShapeTileView : public Behaviour {
 public:
  static ShapeTileView& Create(Object& parent, Vec3 localPosition, BoardLayer layer);

  ShapeTileView(Quad& renderer, ParticleEmitter& particleSystem)
      : _renderer(renderer), _particleSystem(particleSystem) {}

  const Quad& Renderer() const { return _renderer; }
  const ParticleEmitter& ParticleSystem() const { return _particleSystem; }

  void SetLook(const TileThemeConfig& look);
  /// Makes every later look translucent, as the tutorial's ghost is.
  void SetTutorialMaterial();
  float Opacity() const { return _opacity; }

  /// For as long as a flap stands in for the tile.
  void Hide() { _renderer.SetEnabled(false); }

  /// Shows the tile again, with a puff of dust.
  void Land();

  float Depth() const { return GetObject().Position().z; }
  void SetDepth(float depth);

 private:
  void UpdateColor();

  Quad& _renderer;
  ParticleEmitter& _particleSystem;
  Color _color;
  float _opacity = 1;
  float _lift = 0;
};

}  // namespace tessaro
