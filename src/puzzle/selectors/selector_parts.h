#pragma once

#include <string>

#include "ui/widgets/ui_label.h"

namespace tessaro {

/// The levels of one tier, from `Start` up to but not including `End`.
struct Tier {
  int Index = 0;
  int Start = 0;
  int End = 0;
  bool IsLast = false;

  static int Count();
  static Tier At(int index);

  std::string Title() const;
};

/// The colour of a tier or a level. Any index will do.
Color BadgeColor(int index);

/// A line in the typeface and size of a style, whose colour is for code to set.
UiLabel& AddFixedColorText(Object& parent, UiLabelStyle style);

/// The entry at the end of a list that announces more levels.
Object& AddComingSoon(Object& column);

}  // namespace tessaro
