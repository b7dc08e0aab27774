/*
 * Shows a group of tiles that turns about a hinge line, with a flat shadow under it. The root
 * stands on the hinge and has two children: the card, which is rotated, and the shadow, which is
 * only scaled. Both public animations go through `Turn`, which feeds angles to `SetAngle`, and
 * that alone poses the card and the shadow.
 */
#include "puzzle/board/flap_view.h"

#include "engine/scene/object.h"
#include "engine/tween/sequence.h"

namespace tessaro {

namespace {

constexpr float kSwingDegrees = 95;
constexpr float kSwingHalfSeconds = 0.25F;

constexpr float kShadowAlpha = 0.11F;
// How far the shadow of something one unit high falls: the light comes from the top left.
constexpr Vec2 kShadowPerHeight{0.55F, -0.55F};

/// Like a card that is flicked over: quick off the table, slowest upright, and quick again as it slaps down.
float FlickCurve(float time) {
  // The sine is zero at both ends and in the middle, so 0, 0.5 and 1 map to themselves. The speed
  // is 1.35 at the ends and 0.65 halfway, where the card is at 90 degrees.
  constexpr float kHang = 0.35F;
  constexpr float kTurn = glm::two_pi<float>();
  return time + kHang * std::sin(time * kTurn) / kTurn;
}

}  // namespace

FlapView& FlapView::Create(Object& parent, const CellSet& cells, Hinge hinge) {
  Object& root = parent.AddChild("Fold");
  return root.Add<FlapView>(root, cells, hinge);
}

FlapView::FlapView(Object& root, const CellSet& cells, Hinge hinge)
    : _hinge(hinge), _card(root.AddChild("Card")), _shadow(root.AddChild("Shadow")) {
  Vec2 pivot(0);
  // Only the coordinate across the hinge matters, and the other stays 0. The faces are placed
  // relative to this point, so rotating the card swings them about the hinge.
  pivot[hinge.Axis] = hinge.Line();
  root.SetPosition(OnBoard(pivot));
  for (const Cell cell : cells) {
    const Vec3 fromPivot(Vec2(cell) - pivot, 0);
    _faces.push_back(&ShapeTileView::Create(_card, fromPivot, BoardLayer::Flaps));
    _faceShadows.push_back(&AddQuad(_shadow, "Face", fromPivot, BoardLayer::Shadows));
  }
  SetAngle(0);
}

void FlapView::SetLook(const TileThemeConfig& look) {
  for (ShapeTileView* face : _faces) face->SetLook(look);
  for (Quad* shadow : _faceShadows) shadow->SetSprite(look.Tile);
}

void FlapView::SetTutorialMaterial() {
  for (ShapeTileView* face : _faces) face->SetTutorialMaterial();
}

Tween FlapView::TurnOver(float seconds) { return Turn(0, 180, seconds).SetEase(FlickCurve); }

Tween FlapView::Swing() {
  return Sequence(*this)
      .Append(Turn(0, kSwingDegrees, kSwingHalfSeconds).SetEase(Ease::Linear))
      .Append(Turn(kSwingDegrees, 0, kSwingHalfSeconds).SetEase(Ease::InQuad));
}

Tween FlapView::Turn(float fromDegrees, float toDegrees, float seconds) {
  return TweenValue(*this, fromDegrees, toDegrees, seconds, [this](float degrees) { SetAngle(degrees); });
}

void FlapView::SetAngle(float degrees) {
  const auto sign = static_cast<float>(_hinge.Sign);
  _card.SetLocalRotation(FromEulerAngles(sign * (_hinge.Axis == 0 ? Vec3(0, -degrees, 0) : Vec3(degrees, 0, 0))));

  const float radians = glm::radians(degrees);
  // In floating point the sine of 180 degrees can come out just below zero, which would give the
  // shadow a negative alpha.
  const float height = std::max(std::sin(radians), 0.0F);
  Vec3 reach(1);
  // Scales the shadow across the hinge, as its root lies on it. With `Axis` 0 and `Sign` 1 the
  // factor is 1 at 0 degrees, -0.55 at 90, where only the slant of the light is left, and -1 at
  // 180, the mirror image.
  reach[_hinge.Axis] = std::cos(radians) - sign * kShadowPerHeight[_hinge.Axis] * height;
  _shadow.SetLocalScale(reach);
  for (std::size_t index = 0; index < _faces.size(); ++index) {
    // The shadow fades with the height, so a flap that lies flat has none, and a fainter face
    // casts a fainter one.
    _faceShadows[index]->SetColor(kBlack.WithA(kShadowAlpha * _faces[index]->Opacity() * height));
  }
}

}  // namespace tessaro
