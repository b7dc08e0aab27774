#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/tween/sequence.h"

namespace tessaro {

class CanvasGroup;
class Graphic;
class LayoutElement;
class ScrollRect;

// Tweens of the engine's own properties. Each is owned by its target.

Tween FadeTo(CanvasGroup& group, float alpha, float seconds);
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween ColorTo(Graphic& graphic, Color color, float seconds);

/// In the world; on a canvas that is in screen pixels.
Tween MoveTo(Object& object, Vec3 position, float seconds);
Tween ScaleTo(Object& object, Vec3 scale, float seconds);
Tween ScaleTo(Object& object, float scale, float seconds);
/// Swells by about `amount`, and wobbles back to the scale that it began with.
Tween PunchScale(Object& object, float amount, float seconds);

/// Takes the shortest way to a local rotation in Euler angles.
Tween RotateTo(Object& object, Vec3 degrees, float seconds);
/// Goes through the angles between, for half turns and more, where no way is the shortest.
Tween RotateBetween(Object& object, Vec3 fromDegrees, Vec3 toDegrees, float seconds);

Tween AnchoredPositionTo(Object& object, Vec2 position, float seconds);
Tween AnchoredXTo(Object& object, float x, float seconds);
Tween AnchoredYTo(Object& object, float y, float seconds);
Tween AnchorsTo(Object& object, Vec2 min, Vec2 max, float seconds);

Tween PreferredHeightTo(LayoutElement& element, float height, float seconds);
Tween ScrollTo(ScrollRect& scrollRect, float verticalNormalizedPosition, float seconds);

}  // namespace tessaro
