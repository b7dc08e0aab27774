#pragma once

#include "screens/level_complete/level_complete_popup_view.h"

namespace tessaro {

/// The popup after the last level, from which the game starts over.
class AllLevelsCompletePopupView : public LevelCompletePopupView {
 public:
  static void Build(Object& root);

 private:
  void Continue() override { CloseAndStartLevel(0); }
};

}  // namespace tessaro
