#pragma once

#include "engine/core/signal.h"
#include "engine/input/handlers.h"
#include "engine/scene/behaviour.h"

namespace tessaro {

/// Reports the taps on an object that is no button.
class OnPointerClickHandler : public Behaviour, public IPointerHandler {
 public:
  Signal<> OnPointerClicked;

  void OnPointerClick(const PointerEvent&) override { OnPointerClicked.Emit(); }
  bool RespondsToInteraction() const override { return OnPointerClicked.IsConnected(); }
};

}  // namespace tessaro
