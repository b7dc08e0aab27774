/*
 * Builds a gift box in front of its rays and moves them with two tweens: one turns the rays while
 * the view is enabled, the other lifts or settles the box. Bob and Open set the sprite and the
 * open flag, and OnEnable reads that flag to decide whether the box starts to bob again.
 */
#include "progression/rewards/gift_view.h"

#include "app/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/shortcuts.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr float kBobHeight = 30;
constexpr float kBobSeconds = 1;
constexpr float kSettleSeconds = 0.2F;
constexpr float kPunch = 0.25F;
constexpr float kPunchSeconds = 0.5F;

constexpr Color kRaysColor = Color::FromRgb(0xffc53d).WithA(0.45F);
constexpr float kRaysScale = 1.7F;
constexpr float kRaysTurnSeconds = 24;

}  // namespace

GiftView& GiftView::AddTo(Object& parent, float height) {
  Object& root = AddSlot(parent, Vec2(height));
  auto& view = root.Add<GiftView>();

  UiImage& rays = AddImage(root, "rays", Vec2(height * kRaysScale));
  rays.SetColor(kRaysColor);
  view._rays = &rays.GetObject();

  // The box gives up the bob height so that its highest point stays within the slot: a height of
  // 220 makes a box of 190 that rises by 30.
  const Vec2 boxSize(height - kBobHeight);
  Object& restingPlace = root.AddChild("RestingPlace");
  restingPlace.Rect().Pin({0.5F, 0}, boxSize);
  view._box = &AddImage(restingPlace, "gift", boxSize);
  return view;
}

void GiftView::Bob() {
  _isOpen = false;
  _box->SetSprite(Assets::Load<Sprite>("gift"));
  // While the view is not running, the flag is enough, because OnEnable starts the movement.
  if (IsRunning()) StartBobbing();
}

void GiftView::Open() {
  _isOpen = true;
  _box->SetSprite(Assets::Load<Sprite>("gift_open"));
  // The settling move shares the handle of the bobbing, so OnDisable can stop either.
  _idleTween = AnchoredYTo(_box->GetObject(), 0, kSettleSeconds);
  PunchScale(_box->GetObject(), kPunch, kPunchSeconds);
}

void GiftView::OnEnable() {
  _raysTween =
      RotateBetween(*_rays, {0, 0, 0}, {0, 0, -360}, kRaysTurnSeconds).SetEase(Ease::Linear).SetLoops(kForever);
  if (!_isOpen) StartBobbing();
}

void GiftView::OnDisable() {
  _raysTween.Kill();
  _idleTween.Kill();
  _box->GetObject().Rect().SetAnchoredPosition({0, 0});
}

void GiftView::StartBobbing() {
  _box->GetObject().Rect().SetAnchoredPosition({0, 0});
  _idleTween = AnchoredYTo(_box->GetObject(), kBobHeight, kBobSeconds).SetLoops(kForever, LoopType::Yoyo);
}

}  // namespace tessaro
