#pragma once

#include <array>

namespace tessaro {

/// The way in which a shape folds. The size of the value gives the axis, and its sign the way along it.
enum class FoldDirection { Down = -2, Left = -1, Right = 1, Up = 2 };

inline constexpr std::array kFoldDirections = {FoldDirection::Down, FoldDirection::Left, FoldDirection::Right,
                                               FoldDirection::Up};

/// 0 for x, 1 for y.
constexpr int AxisOf(FoldDirection direction) {
  return direction == FoldDirection::Left || direction == FoldDirection::Right ? 0 : 1;
}

/// +1 for right and up, -1 for left and down.
constexpr int SignOf(FoldDirection direction) { return static_cast<int>(direction) > 0 ? 1 : -1; }

constexpr FoldDirection Opposite(FoldDirection direction) {
  return static_cast<FoldDirection>(-static_cast<int>(direction));
}

}  // namespace tessaro
