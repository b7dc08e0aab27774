#pragma once

#include "ui/widgets/ui_image.h"

namespace tessaro {

/// A column of the logo over the game's name. Returns the logo.
UiImage& AddBrand(Object& parent, float logoSize);

}  // namespace tessaro
