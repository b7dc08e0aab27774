#pragma once

#include "engine/input/handlers.h"
#include "ui/modal/modal_ui_page.h"

namespace tessaro {

/// The unseen area of a screen where a swipe to the right pulls the screen away and brings back the one beneath.
class BackAreaView : public Behaviour, public IDragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnCreate() override;

 private:
  bool IsSwiping() const;
  void SnapBackToCurrentScreen();

  ModalUiScreen* _modalUiScreen = nullptr;
  Vec2 _startPosition{0};
  bool _beganRightward = false;
};

}  // namespace tessaro
