#pragma once

#include "engine/scene/object.h"

namespace tessaro {

/// Opens and closes a page with a button for each debug option when F1 is pressed.
class DebugPanel : public Behaviour {
 public:
  DebugPanel(int canvasOrder, Vec2 referenceResolution)
      : _canvasOrder(canvasOrder), _referenceResolution(referenceResolution) {}

 private:
  void OnUpdate() override;
  void BuildPage(Object& root);

  int _canvasOrder;
  Vec2 _referenceResolution;
  Ref<Object> _page;
};

}  // namespace tessaro
