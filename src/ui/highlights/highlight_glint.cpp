/*
 * Moves the stripe from one anchor to the other in an endless sequence, and hides it when stopped.
 */
#include "ui/highlights/highlight_glint.h"

#include "app/config/view_config.h"
#include "engine/scene/object.h"
#include "engine/tween/shortcuts.h"
#include "entity_model/contexts.h"

namespace tessaro {

void HighlightGlint::StartAnimation() {
  const IViewConfig& view = Contexts::sharedInstance().config().view();
  RectTransform& rect = _glintStripe.Rect();
  const float width = rect.SizeDelta().x;

  _glintStripe.SetActive(true);
  // Starts one stripe width left of the anchor and ends one width right of the other. With the
  // default anchors, a stripe of 50 in a parent of 200 goes from x = -50 to 250.
  rect.SetAnchors(_startAnchor, _startAnchor).SetAnchoredPosition({-width, 0});
  _sequence = Sequence(*this)
                  .AppendInterval(view.GlintDelay)
                  .Append(AnchorsTo(_glintStripe, _endAnchor, _endAnchor, view.GlintDuration).SetEase(Ease::Linear))
                  .Join(AnchoredXTo(_glintStripe, width, view.GlintDuration).SetEase(Ease::Linear))
                  .SetLoops(kForever);
}

void HighlightGlint::StopAnimation() {
  _sequence.Kill();
  _glintStripe.SetActive(false);
}

}  // namespace tessaro
