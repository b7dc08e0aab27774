/*
 * Finds the object under the pointer and sends it handler calls over the life of a press. A press
 * remembers two receivers, one for pointer calls and one for drags. If there is a drag receiver
 * and the pointer moves far enough, the pointer call part ends and the moves go on as a drag.
 * Release and a new Press both close what is open through Cancel.
 */
#include "engine/input/pointer.h"

#include <utility>

#include "engine/core/console.h"
#include "engine/input/hit_test.h"
#include "engine/scene/screen.h"

namespace tessaro {

namespace {

// A share of the screen's height, so that a swipe feels the same at any density.
constexpr float kDragThreshold = 0.0125F;
// A drag that ends after the pointer has stood still this long reports no movement, so a swipe
// that was stopped before the release does not run on.
constexpr float kSecondsToRest = 0.1F;

template <class Handler, class Parameter, class Argument>
void Send(Object* receiver, void (Handler::*operation)(Parameter), const Argument& argument) {
  // The size is read anew on each turn and the list is indexed, because a handler may add
  // behaviours to the receiver while the loop runs.
  for (size_t i = 0; receiver != nullptr && i < receiver->Behaviours().size(); ++i) {
    if (auto* handler = AsHandler<Handler>(*receiver->Behaviours()[i])) {
      Console::Guard([&] { (handler->*operation)(argument); });
    }
  }
}

}  // namespace

void Pointer::Press(Vec2 position) {
  // It comes before the position changes, so that the old receivers get their last calls with the
  // old position.
  Cancel();  // The release of the last press may have been lost with the focus.
  _position = _pressPosition = position;
  _lastMovement = Vec2(0);
  Object* hit = HitTest(position);
  _pressed = FindReceiver<IPointerHandler>(hit);
  _dragged = FindReceiver<IDragHandler>(hit);
  _isOverPressed = true;
  Send(_pressed.Get(), &IPointerHandler::OnPointerDown, PointerEvent{position});
}

void Pointer::Move(Vec2 position) {
  // A release usually repeats the last position. Returning here keeps the last movement and the
  // time at rest for OnEndDrag.
  if (position == _position) return;
  _lastMovement = position - _position;
  _position = position;
  _secondsAtRest = 0;
  if (!_isDragging) BeginDragIfFarEnough();
  if (_isDragging) Send(_dragged.Get(), &IDragHandler::OnDrag, PointerEvent{position, _lastMovement});
  NoticeLeaving();
}

void Pointer::Release(Vec2 position) {
  Move(position);
  // The receiver is taken before Cancel clears it, and the click is sent last, after OnPointerUp.
  // Once a drag has begun there is no pressed object left, so a drag never ends in a click.
  const Ref<Object> clicked = IsOverPressed() ? _pressed : nullptr;
  Cancel();
  Send(clicked.Get(), &IPointerHandler::OnPointerClick, PointerEvent{position});
}

void Pointer::Cancel() {
  EndPress();
  // Receiver and flag are reset before the call, so a handler that cancels again does not get a
  // second OnEndDrag.
  const Ref<Object> dragged = std::exchange(_dragged, nullptr);
  if (!std::exchange(_isDragging, false)) return;
  const Vec2 movement = _secondsAtRest < kSecondsToRest ? _lastMovement : Vec2(0);
  Send(dragged.Get(), &IDragHandler::OnEndDrag, PointerEvent{_position, movement});
}

void Pointer::Scroll(Vec2 position, float notches) {
  Send(FindReceiver<IWheelHandler>(HitTest(position)), &IWheelHandler::OnWheel, notches);
}

void Pointer::BeginDragIfFarEnough() {
  const Vec2 way = _position - _pressPosition;
  // On a screen 1600 pixels high the drag begins 20 pixels from the press. Without a drag receiver
  // the press stays a possible click, however far it goes.
  if (!_dragged || glm::length(way) < kDragThreshold * static_cast<float>(Screen::Instance().Size().y)) return;
  _isDragging = true;
  EndPress();
  Send(_dragged.Get(), &IDragHandler::OnBeginDrag, PointerEvent{_position, way});
}

void Pointer::NoticeLeaving() {
  // Only the step from over to not over sends OnPointerLeave. Coming back sets the flag again, so
  // a later exit is told as well.
  const bool wasOver = std::exchange(_isOverPressed, IsOverPressed());
  if (wasOver && !_isOverPressed) Send(_pressed.Get(), &IPointerHandler::OnPointerLeave, PointerEvent{_position});
}

bool Pointer::IsOverPressed() const {
  // It compares receivers and not the objects hit, so moving between two parts that share one
  // receiver still counts as being over it.
  return _pressed && FindReceiver<IPointerHandler>(HitTest(_position)) == _pressed.Get();
}

void Pointer::EndPress() {
  Send(std::exchange(_pressed, nullptr).Get(), &IPointerHandler::OnPointerUp, PointerEvent{_position});
}

}  // namespace tessaro
