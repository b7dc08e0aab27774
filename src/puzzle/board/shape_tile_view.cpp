#include "puzzle/board/shape_tile_view.h"

#include "app/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "puzzle/board/vector3_extensions.h"

namespace tessaro {

namespace {

constexpr int kParticlesPerLanding = 5;
constexpr float kDustWhiteness = 0.35F;
constexpr float kTutorialOpacity = 0.3F;

// From the distance of a large board coming nearer would not show by itself, so a lifted tile also catches the light.
// On a small board it would grow into its neighbours, so it shrinks by about as much.
constexpr float kShrinkPerUnitOfLift = 0.12F;
constexpr float kWhitenessPerUnitOfLift = 0.9F;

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

ShapeTileView& ShapeTileView::Create(Object& parent, Vec3 localPosition, BoardLayer layer) {
  Quad& renderer = AddQuad(parent, "Tile", localPosition, layer);
  Object& object = renderer.GetObject();
  return object.Add<ShapeTileView>(renderer, object.Add<ParticleEmitter>(DustStyle()));
}

void ShapeTileView::SetLook(const TileThemeConfig& look) {
  _renderer.SetSprite(look.Tile);
  _color = look.Color;
  UpdateColor();
  _particleSystem.SetColor(Lerp(look.Color, kWhite, kDustWhiteness));
}

void ShapeTileView::SetTutorialMaterial() { _opacity = kTutorialOpacity; }

void ShapeTileView::Land() {
  _renderer.SetEnabled(true);
  _particleSystem.Emit(kParticlesPerLanding);
}

void ShapeTileView::SetDepth(float depth) {
  Object& object = GetObject();
  object.SetPosition(Vector3Extensions::SetZ(object.Position(), depth));
  _lift = kBoardDepth - depth;
  object.SetLocalScale(Vec3(1 - _lift * kShrinkPerUnitOfLift));
  UpdateColor();
}

void ShapeTileView::UpdateColor() {
  _renderer.SetColor(Lerp(_color, kWhite, _lift * kWhitenessPerUnitOfLift).WithA(_color.A * _opacity));
}

}  // namespace tessaro
