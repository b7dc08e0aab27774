/*
 * Moves the content by its anchored y, which is 0 at the top and `MaxOffset` at the bottom. While
 * a drag lasts, the pointer sets the offset and each update only measures the speed. After the
 * release, updates glide on with that speed and pull any overscroll back. The wheel and the
 * normalized position stop the glide and stay within the ends.
 */
#include "engine/canvas/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/frame_time.h"

namespace tessaro {

namespace {

// Rates are per second, distances in canvas units.
constexpr float kFriction = 3;
constexpr float kOverscrollFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.5F;
constexpr float kMaxOverscroll = 240;
constexpr float kWheelStep = 180;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

ScrollRect::ScrollRect(Object& content) : _content(content) {
  // With anchors and pivot at the top edge, the anchored y is exactly the distance scrolled.
  _content.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5F, 1}).SetAnchoredPosition({0, 0});
}

float ScrollRect::VerticalNormalizedPosition() const {
  // Content that fits counts as being at the top, which also avoids a division by zero.
  return MaxOffset() > 0 ? 1 - ClampedOffset(Offset()) / MaxOffset() : 1;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  _velocity = 0;
  SetOffset(ClampedOffset((1 - position) * MaxOffset()));
}

float ScrollRect::VisibleShare() const { return MaxOffset() > 0 ? 1 - MaxOffset() / _content.Rect().Size().y : 1; }

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  _isDragging = true;
  _grip = Offset() - LocalY(event.Position);
  // Otherwise the first speed would include whatever the content moved before the drag.
  _lastOffset = Offset();
  _velocity = 0;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  const float wanted = _grip + LocalY(event.Position);
  const float excess = wanted - ClampedOffset(wanted);
  // Past an end the content follows at half the pointer's pace at first, then ever less, and never
  // gets 240 units out. A pull of 480 moves it 120.
  SetOffset(wanted - excess + excess * kMaxOverscroll / (std::abs(excess) + 2 * kMaxOverscroll));
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) { _isDragging = false; }

void ScrollRect::OnWheel(float notches) {
  _velocity = 0;
  SetOffset(ClampedOffset(Offset() - notches * kWheelStep));
}

void ScrollRect::OnUpdate() {
  const float seconds = FrameTime::Instance().UnscaledDeltaTime();
  // The speed below is divided by the time.
  if (seconds <= 0) return;
  if (!_isDragging) return Glide(seconds);
  const float speed = (Offset() - std::exchange(_lastOffset, Offset())) / seconds;
  // The decay makes the smoothing independent of the frame rate. At 60 frames a second about 72%
  // of the old velocity stays each frame.
  _velocity = std::lerp(speed, _velocity, Decay(kVelocitySmoothing, seconds));
}

void ScrollRect::OnDisable() {
  _isDragging = false;
  _velocity = 0;
}

float ScrollRect::MaxOffset() const { return std::max(_content.Rect().Size().y - GetObject().Rect().Size().y, 0.0F); }

float ScrollRect::ClampedOffset(float offset) const { return std::clamp(offset, 0.0F, MaxOffset()); }

void ScrollRect::Glide(float seconds) {
  const float offset = Offset() + _velocity * seconds;
  const float excess = offset - ClampedOffset(offset);
  // Only the part beyond the end shrinks, so within the ends the spring does nothing.
  const float remaining = std::clamp(excess * Decay(kSpringRate, seconds), -kMaxOverscroll, kMaxOverscroll);
  // The decay alone would never quite reach the end, so the last half unit is dropped.
  SetOffset(ClampedOffset(offset) + (std::abs(remaining) < kRestingDistance ? 0 : remaining));

  _velocity *= Decay(excess == 0 ? kFriction : kOverscrollFriction, seconds);
  if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;
}

}  // namespace tessaro
