#pragma once

#include "engine/layout/layout_element.h"
#include "ui/safe_area/abstract_safe_area.h"

namespace tessaro {

/// Enlarges the `Canvas` on its object by the unsafe bands, and gives the spacers that it has their heights.
class SafeAreaCanvas : public AbstractSafeArea {
 public:
  LayoutElement* Top = nullptr;
  LayoutElement* Bottom = nullptr;
  LayoutElement* Left = nullptr;
  LayoutElement* Right = nullptr;

  void OnAnySafeArea(AppEntity entity, int top, int bottom, int left, int right) override;
};

}  // namespace tessaro
