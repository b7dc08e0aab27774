#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace tessaro {

struct GdprNotice {
  std::string_view Icon;
  std::string_view TitleKey;
  std::string_view TextKey;
  bool CanGoBack = true;
};

/// Makes `root` a screen with one message in its middle. Returns the column, to whose foot buttons can be added.
Object& BuildGdprNoticeScreen(Object& root, const GdprNotice& notice);

}  // namespace tessaro
