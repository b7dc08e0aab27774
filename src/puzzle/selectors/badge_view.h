#pragma once

#include "ui/widgets/ui_image.h"

namespace tessaro {

/// The star on the button of a completed level.
class BadgeView : public Behaviour {
 public:
  /// Adds one at the top right corner of a button.
  static BadgeView& AddTo(Object& button);

  void SetColor(Color color) { _badgeImage->SetColor(color); }

 private:
  UiImage* _badgeImage = nullptr;
};

}  // namespace tessaro
