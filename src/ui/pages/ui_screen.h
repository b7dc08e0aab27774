#pragma once

#include <optional>

#include "ui/pages/ui_page.h"

namespace tessaro {

/// Slides a full page in from the right, out to the left when another covers it, and back out to the right.
class UiScreen : public UiPage {
 public:
  /// Holds the screen at the share `x` of the way that a swipe back takes it: a covered one comes back, and the top one
  /// leaves.
  void Drag(float x, ModalState state);

 protected:
  void OnCreate() override { MoveTo(OffsetOf(Pose::Hidden)); }
  void AnimateTo(Pose pose, Sequence& transition) override;
  bool BlocksUndo() const override { return false; }

 private:
  /// In widths of the parent.
  static float OffsetOf(Pose pose);
  void MoveTo(float offset);

  std::optional<float> _dragStart;
};

}  // namespace tessaro
