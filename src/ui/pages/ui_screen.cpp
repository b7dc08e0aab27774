/*
 * Places a page by its horizontal anchors, either with a tween to a pose or directly at a share of
 * a swipe. `_dragStart` marks a swipe in progress, and the next transition clears it.
 */
#include "ui/pages/ui_screen.h"

#include <algorithm>

#include "engine/tween/shortcuts.h"

namespace tessaro {

void UiScreen::Drag(float x, ModalState state) {
  // The first call of a swipe records where the screen stands, even in mid-transition, and later
  // shares are measured from there.
  if (!_dragStart) {
    KillTweens();
    RemoveListeners();
    _dragStart = GetObject().Rect().AnchorMin().x;
  }
  const float target = OffsetOf(state == ModalState::Suspend ? Pose::Shown : Pose::Hidden);
  // At x = 0.25 a covered screen goes from -1 to -0.75, and the top one from 0 to 0.25.
  MoveTo(std::lerp(*_dragStart, target, std::clamp(x, 0.0F, 1.0F)));
}

void UiScreen::AnimateTo(Pose pose, Sequence& transition) {
  _dragStart.reset();
  const IThemeConfig& theme = Element().Theme();
  const float offset = OffsetOf(pose);
  transition.Append(AnchorsTo(GetObject(), {offset, 0}, {offset + 1, 1}, theme.ScreenAnimationDuration)
                        .SetEase(theme.ScreenAnimationEase));
}

float UiScreen::OffsetOf(Pose pose) {
  if (pose == Pose::Shown) return 0;
  return pose == Pose::Hidden ? 1 : -1;
}

void UiScreen::MoveTo(float offset) { GetObject().Rect().SetAnchors({offset, 0}, {offset + 1, 1}); }

}  // namespace tessaro
