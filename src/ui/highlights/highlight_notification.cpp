/*
 * Makes a bubble hop up, wobble and drop back, over and over, and hides it when stopped. The pose
 * recorded in OnCreate is the base for each run.
 */
#include "ui/highlights/highlight_notification.h"

#include "engine/scene/object.h"
#include "engine/tween/shortcuts.h"

namespace tessaro {
namespace {

constexpr float kHopHeight = 30;
constexpr float kHopSeconds = 0.3F;
constexpr float kWobbleDegrees = 10;
constexpr float kSwingSeconds = 0.2F;

}  // namespace

void HighlightNotification::StartAnimation() {
  Object& bubble = _notificationBubble;
  bubble.SetActive(true);
  // A stopped run may have left the bubble raised or tilted, so each start begins from rest.
  bubble.Rect().SetAnchoredPosition(_startPos);
  bubble.SetLocalRotation(FromEulerAngles({0, 0, 0}));
  // One round takes 0.3 + 0.1 + 0.2 + 0.2 + 0.1 + 0.3 = 1.2 s. The outer swings cover 10 degrees
  // instead of 20, so half the time keeps the pace even.
  _sequence = Sequence(*this)
                  .Append(AnchoredYTo(bubble, _startPos.y + kHopHeight, kHopSeconds))
                  .Append(RotateTo(bubble, {0, 0, kWobbleDegrees}, kSwingSeconds / 2))
                  .Append(RotateTo(bubble, {0, 0, -kWobbleDegrees}, kSwingSeconds))
                  .Append(RotateTo(bubble, {0, 0, kWobbleDegrees}, kSwingSeconds))
                  .Append(RotateTo(bubble, {0, 0, 0}, kSwingSeconds / 2))
                  .Append(AnchoredYTo(bubble, _startPos.y, kHopSeconds))
                  .SetLoops(kForever);
}

void HighlightNotification::StopAnimation() {
  _sequence.Kill();
  _notificationBubble.SetActive(false);
}

void HighlightNotification::OnCreate() { _startPos = _notificationBubble.Rect().AnchoredPosition(); }

}  // namespace tessaro
