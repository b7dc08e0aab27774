#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "ui/highlights/ui_animation.h"

namespace tessaro {

/// Sweeps a stripe of light across the stripe's parent, again and again.
class HighlightGlint : public UiAnimation {
 public:
  explicit HighlightGlint(Object& glintStripe, Vec2 startAnchor = {0, 1}, Vec2 endAnchor = {1, 0})
      : _glintStripe(glintStripe), _startAnchor(startAnchor), _endAnchor(endAnchor) {}

  void StartAnimation() override;
  void StopAnimation() override;

 private:
  Object& _glintStripe;
  Vec2 _startAnchor;
  Vec2 _endAnchor;
  Tween _sequence;
};

}  // namespace tessaro
