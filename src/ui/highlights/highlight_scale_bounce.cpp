/*
 * Grows an object from its rest scale to a configured multiple of it and back, without end, until
 * stopped. OnCreate records the rest scale that the other two methods return to, so it has to run
 * before them.
 */
#include "ui/highlights/highlight_scale_bounce.h"

#include "app/config/view_config.h"
#include "engine/scene/object.h"
#include "engine/tween/shortcuts.h"
#include "entity_model/contexts.h"

namespace tessaro {

void HighlightScaleBounce::StartAnimation() {
  const IViewConfig& view = Contexts::sharedInstance().config().view();
  // The loop swings between the scale at this moment and the target, so it has to begin at the
  // rest scale.
  GetObject().SetLocalScale(_initialScale);
  _tween = ScaleTo(GetObject(), _initialScale * view.ScaleBounce, view.ScaleBounceDuration)
               .SetEase(Ease::InOutSine)
               .SetLoops(kForever, LoopType::Yoyo);
}

void HighlightScaleBounce::StopAnimation() {
  _tween.Kill();
  if (!GetObject().IsActiveInHierarchy()) return GetObject().SetLocalScale(_initialScale);
  const float seconds = Contexts::sharedInstance().config().view().ScaleBounceDuration;
  _tween = ScaleTo(GetObject(), _initialScale, seconds).SetEase(Ease::InOutSine);
}

void HighlightScaleBounce::OnCreate() { _initialScale = GetObject().LocalScale(); }

}  // namespace tessaro
