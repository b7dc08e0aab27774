#pragma once

#include <cstdint>
#include <optional>

#include "levels/design/picture.h"

namespace tessaro {

/// What is asked of one level.
struct LevelWish {
  double Luck = 0;
  int MaxShapes = 0;
};

/// Places shapes on a picture so that they make the most appealing level that it can find. The same arguments give the
/// same level. Nothing when it finds no way to cover the picture.
std::optional<LevelData> DesignLevel(const Picture& picture, LevelWish wish, std::uint64_t seed);

}  // namespace tessaro
