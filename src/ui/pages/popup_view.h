#pragma once

#include "app/views/engine_view.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"

namespace tessaro {

/// Base of a popup that animates itself and stays out of the modal stack.
class PopupView : public EngineView {
 public:
  void Open();
  /// Destroys the view's entity once the popup has faded.
  void Close();

 protected:
  CanvasGroup* _canvasGroup = nullptr;
  Object* _popUpTransform = nullptr;
  bool _isClosing = false;

 private:
  Tween _animation;
};

}  // namespace tessaro
