#pragma once

#include "app/config/theme/theme_config.h"
#include "engine/scene/object.h"
#include "engine/world/particle_emitter.h"
#include "puzzle/board/board_space.h"

namespace tessaro {

/// One cell of a shape. It takes touches over its whole cell, gaps included, even while a flap stands in for it.
class ShapeTileView : public Behaviour {
 public:
  static ShapeTileView& Create(Object& parent, Cell cell);

  ShapeTileView(Quad& renderer, ParticleEmitter& particleSystem)
      : _renderer(renderer), _particleSystem(particleSystem) {}

  void SetLook(const TileThemeConfig& look);
  void Hide() { _renderer.SetEnabled(false); }

  /// Shows the tile again, with a puff of dust.
  void Land();

  float Depth() const { return GetObject().LocalPosition().z; }
  void SetDepth(float depth);

 private:
  Quad& _renderer;
  ParticleEmitter& _particleSystem;
};

}  // namespace tessaro
