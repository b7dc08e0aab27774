/*
 * Builds ready-made tweens by pairing the getters and setters of engine objects with a target
 * value. Most go through TweenProperty, directly or by way of TweenMember; the punch and the
 * rotations need more than a plain blend between two values and drive the object themselves. The
 * target is passed as the owner as well as captured by reference, so the tween ceases to be alive
 * along with the object that its closures touch.
 */
#include "engine/tween/shortcuts.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/layout/layout_element.h"
#include "engine/tween/wobble.h"

namespace tessaro {
namespace {

// Binds the target's address in front of both accessors, so `get` and `set` may be member
// functions or callables that take a pointer to the target.
template <class Target, class T, class Get, class Set>
Tween TweenMember(Target& target, Get get, Set set, T to, float seconds) {
  return TweenProperty(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

Tween AnchoredCoordinateTo(Object& object, int axis, float value, float seconds) {
  RectTransform& rect = object.Rect();
  const auto get = [&rect, axis] { return rect.AnchoredPosition()[axis]; };
  const auto set = [&rect, axis](float coordinate) {
    // Reads the whole position at every step and changes one axis, so that tweens of x and y can
    // run side by side on one object.
    Vec2 position = rect.AnchoredPosition();
    position[axis] = coordinate;
    rect.SetAnchoredPosition(position);
  };
  return TweenProperty(object, get, set, value, seconds);
}

}  // namespace

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
  return TweenMember(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
  const auto get = [&graphic] { return graphic.GetColor().A; };
  // Takes the present colour at each step, so that changes to red, green and blue made meanwhile
  // survive the fade.
  const auto set = [&graphic](float value) { graphic.SetColor(graphic.GetColor().WithA(value)); };
  return TweenProperty(graphic, get, set, alpha, seconds);
}

// Blends the whole colour, alpha included, so a FadeTo on the same graphic at the same time would
// compete with it.
Tween ColorTo(Graphic& graphic, Color color, float seconds) {
  return TweenMember(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween MoveTo(Object& object, Vec3 position, float seconds) {
  return TweenMember(object, &Object::Position, &Object::SetPosition, position, seconds);
}

Tween ScaleTo(Object& object, Vec3 scale, float seconds) {
  return TweenMember(object, &Object::LocalScale, &Object::SetLocalScale, scale, seconds);
}

Tween ScaleTo(Object& object, float scale, float seconds) { return ScaleTo(object, Vec3(scale), seconds); }

Tween PunchScale(Object& object, float amount, float seconds) {
  // Shared by the two closures: `begin` fills it in when the delay has run out, and `show` reads
  // it at every step. The punch thus starts from the scale of that moment, not from that of this
  // call.
  const auto rest = std::make_shared<Vec3>();
  const auto begin = [&object, rest] { *rest = object.LocalScale(); };
  const auto show = [&object, rest, amount, seconds](float time) {
    object.SetLocalScale(*rest + amount * PunchProgress(time, seconds));
  };
  // PunchProgress expects plain time and shapes the motion itself; the default ease would bend the
  // time first.
  return TweenProgress(object, seconds, begin, show).SetEase(Ease::Linear);
}

Tween RotateTo(Object& object, Vec3 degrees, float seconds) {
  const auto from = std::make_shared<Quat>();
  const auto begin = [&object, from] { *from = object.LocalRotation(); };
  const auto show = [&object, from, to = FromEulerAngles(degrees)](float progress) {
    // Writes the target itself at the end, so that no rounding from the interpolation remains.
    object.SetLocalRotation(progress == 1 ? to : glm::slerp(*from, to, progress));
  };
  return TweenProgress(object, seconds, begin, show);
}

// Blends the angles, not the orientations: from 0 to 360 degrees it passes 180 halfway, whereas
// RotateTo would see equal ends and stand still. The start is given, so the object jumps to
// `fromDegrees` whatever its rotation was.
Tween RotateBetween(Object& object, Vec3 fromDegrees, Vec3 toDegrees, float seconds) {
  return TweenValue(object, 0, 1, seconds, [&object, fromDegrees, toDegrees](float progress) {
    object.SetLocalRotation(FromEulerAngles(glm::mix(fromDegrees, toDegrees, progress)));
  });
}

Tween AnchoredPositionTo(Object& object, Vec2 position, float seconds) {
  const auto get = [&object] { return object.Rect().AnchoredPosition(); };
  const auto set = [&object](Vec2 value) { object.Rect().SetAnchoredPosition(value); };
  return TweenProperty(object, get, set, position, seconds);
}

Tween AnchoredXTo(Object& object, float x, float seconds) { return AnchoredCoordinateTo(object, 0, x, seconds); }

Tween AnchoredYTo(Object& object, float y, float seconds) { return AnchoredCoordinateTo(object, 1, y, seconds); }

// Packs both corners into one vector, `min` in x and y and `max` in z and w, so that a single
// tween moves them in step.
Tween AnchorsTo(Object& object, Vec2 min, Vec2 max, float seconds) {
  const auto get = [&object] { return Vec4(object.Rect().AnchorMin(), object.Rect().AnchorMax()); };
  const auto set = [&object](Vec4 both) { object.Rect().SetAnchors({both.x, both.y}, {both.z, both.w}); };
  return TweenProperty(object, get, set, Vec4(min, max), seconds);
}

Tween PreferredHeightTo(LayoutElement& element, float height, float seconds) {
  const auto get = [](const LayoutElement* target) {
    // An element without a preferred height starts from the height it has now, so there is a
    // number to blend from.
    return target->PreferredHeight().value_or(target->GetObject().Rect().Size().y);
  };
  return TweenMember(element, get, &LayoutElement::SetPreferredHeight, height, seconds);
}

Tween ScrollTo(ScrollRect& scrollRect, float verticalNormalizedPosition, float seconds) {
  return TweenMember(scrollRect, &ScrollRect::VerticalNormalizedPosition, &ScrollRect::SetVerticalNormalizedPosition,
                     verticalNormalizedPosition, seconds);
}

}  // namespace tessaro
