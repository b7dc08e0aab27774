/*
 * Turns a rightward drag into a swipe back, in which the current screen and the one below it on
 * the stack move together. OnBeginDrag settles the direction for the whole drag, and the later
 * handlers ask IsSwiping again, since the screen may lose its top place meanwhile.
 */
#include "ui/navigation/back_area_view.h"

#include "engine/scene/screen.h"

namespace tessaro {
namespace {

/// Pages are as wide as the screen, however many pixels that has.
float InPageWidths(float pixels) { return pixels / static_cast<float>(Screen::Instance().Size().x); }

ModalUiScreen* PreviousScreen() {
  const std::vector<GameEntity>& stack =
      Contexts::sharedInstance().app().GetEntityWithModalStack(ModalCategory::Screen).modalStack().Value;
  if (stack.size() < 2) return nullptr;
  return stack[stack.size() - 2].view().Value->GetObject().Get<ModalUiScreen>();
}

}  // namespace

void BackAreaView::OnBeginDrag(const PointerEvent& event) {
  _startPosition = event.Position;
  // A first movement of (5, -3) counts as a swipe, but (5, -6) is too steep, and a leftward one
  // fails in either case.
  _beganRightward = event.Delta.x > std::abs(event.Delta.y);
  if (!IsSwiping()) return;
  // Suspending switched the previous screen off, so it has to be active again to be seen during
  // the drag.
  if (ModalUiScreen* previous = PreviousScreen()) previous->GetObject().SetActive(true);
}

void BackAreaView::OnDrag(const PointerEvent& event) {
  if (!IsSwiping()) return;
  const float progress = InPageWidths(event.Position.x - _startPosition.x);
  _modalUiScreen->Drag(progress);
  if (ModalUiScreen* previous = PreviousScreen()) previous->Drag(progress);
}

void BackAreaView::OnEndDrag(const PointerEvent& event) {
  if (!IsSwiping()) return;
  // A finger at rest is judged by its place, and the right half of the screen completes the swipe.
  // A moving one is judged by its direction, so a flick to the left cancels even from far right.
  const bool completes = event.Delta.x == 0 ? InPageWidths(event.Position.x) >= 0.5F : event.Delta.x > 0;
  if (completes) {
    _modalUiScreen->Close();
  } else {
    SnapBackToCurrentScreen();
  }
}

void BackAreaView::OnCreate() {
  _modalUiScreen = GetObject().GetInParents<ModalUiScreen>();
  GetObject().Get<UiImage>()->SetColor(kClear);
}

bool BackAreaView::IsSwiping() const {
  // A screen that is still sliding out from under a new one can be touched too.
  return _beganRightward && _modalUiScreen->GetUiScreen().CanUndo() && _modalUiScreen->LinkedEntity().isTopModal();
}

void BackAreaView::SnapBackToCurrentScreen() {
  _modalUiScreen->Resume({});
  // Suspend also switches the previous screen off again once its page has played the transition.
  if (ModalUiScreen* previous = PreviousScreen()) previous->Suspend({});
}

}  // namespace tessaro
