#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "ui/highlights/ui_animation.h"

namespace tessaro {

/// Makes its object swell and shrink.
class HighlightScaleBounce : public UiAnimation {
 public:
  void StartAnimation() override;
  void StopAnimation() override;

 protected:
  void OnCreate() override;

 private:
  Vec3 _initialScale{1};
  Tween _tween;
};

}  // namespace tessaro
