/*
 * Makes the object's graphic take touches, shrinks the object to 95 percent while it is pressed,
 * and runs the callback on a click.
 */
#pragma once

#include <functional>

#include "engine/canvas/graphic.h"
#include "engine/input/handlers.h"
#include "engine/scene/object.h"

namespace tessaro {

/// Makes a button of the graphic on its object.
class PlaceholderButton : public Behaviour, public IPointerHandler {
 public:
  // The callback must not be empty, since a click calls it unchecked.
  explicit PlaceholderButton(std::function<void()> onClick) : _onClick(std::move(onClick)) {}

  void OnPointerDown(const PointerEvent&) override { GetObject().SetLocalScale(Vec3(kPressedScale)); }
  void OnPointerUp(const PointerEvent&) override { GetObject().SetLocalScale(Vec3(1)); }
  void OnPointerClick(const PointerEvent&) override { _onClick(); }

 protected:
  // The object needs its Graphic by this time.
  void OnCreate() override { GetObject().Get<Graphic>()->SetRaycastTarget(true); }

 private:
  static constexpr float kPressedScale = 0.95F;

  std::function<void()> _onClick;
};

}  // namespace tessaro
