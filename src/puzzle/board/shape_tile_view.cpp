#include "puzzle/board/shape_tile_view.h"

#include "app/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/input/hit_box.h"

namespace tessaro {

namespace {

constexpr int kParticlesPerLanding = 5;
constexpr float kDustWhiteness = 0.35F;

// From the distance of a large board, coming nearer would not show by itself.
constexpr float kGrowthPerUnitOfLift = 0.3F;

ParticleStyle DustStyle() {
  return {.Shape = Assets::Load<Sprite>("dust"),
          .Size = {0.07F, 0.15F},
          .Seconds = {0.3F, 0.55F},
          .Area = Vec2(0.8F),
          .Speed = {1.6F, 3.6F},
          .Drag = 5,
          .Spin = 0.8F};
}

}  // namespace

ShapeTileView& ShapeTileView::Create(Object& parent, Cell cell) {
  Quad& renderer = AddQuad(parent, "Tile", OnBoard(cell), BoardLayer::Tiles);
  Object& object = renderer.GetObject();
  object.Add<HitBox>();
  return object.Add<ShapeTileView>(renderer, object.Add<ParticleEmitter>(DustStyle()));
}

void ShapeTileView::SetLook(const TileThemeConfig& look) {
  _renderer.SetSprite(look.Tile);
  _renderer.SetColor(look.Color);
  _particleSystem.SetColor(Lerp(look.Color, kWhite, kDustWhiteness));
}

void ShapeTileView::Land() {
  _renderer.SetEnabled(true);
  _particleSystem.Emit(kParticlesPerLanding);
}

void ShapeTileView::SetDepth(float depth) {
  Object& object = GetObject();
  object.SetLocalPosition({Vec2(object.LocalPosition()), depth});
  object.SetLocalScale(Vec3(1 + (kBoardDepth - depth) * kGrowthPerUnitOfLift));
}

}  // namespace tessaro
