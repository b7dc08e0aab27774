/*
 * A looping effect for a bubble that is handed in by reference and must outlive it; the enable and
 * disable hooks of the base class start and stop it.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "ui/highlights/ui_animation.h"

namespace tessaro {

/// Shows a bubble that hops and wobbles.
class HighlightNotification : public UiAnimation {
 public:
  explicit HighlightNotification(Object& notificationBubble) : _notificationBubble(notificationBubble) {}

  void StartAnimation() override;
  void StopAnimation() override;

 protected:
  void OnCreate() override;

 private:
  Object& _notificationBubble;
  Vec2 _startPos{0};
  Tween _sequence;
};

}  // namespace tessaro
