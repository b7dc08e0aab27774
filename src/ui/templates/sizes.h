#pragma once

#include "engine/core/math.h"

namespace tessaro {

// The measures that all pages share, in canvas units. A page has at least 1080 x 1770 of them.

/// Nothing to tap is smaller.
inline constexpr float kTouchSize = 120;

inline constexpr float kSmallGap = 16;
inline constexpr float kGap = 32;
inline constexpr float kLargeGap = 56;
inline constexpr float kPageMargin = 40;

/// The column in the middle of a screen, which does not grow on a wider one.
inline constexpr float kContentWidth = 920;
inline constexpr float kTitleBarHeight = 200;
inline constexpr float kBannerHeight = 150;

inline constexpr float kPanelWidth = 920;
inline constexpr float kPanelPadding = 72;

inline constexpr Insets kPillPadding = Insets::Symmetric(kGap, 0);

inline constexpr float kButtonHeight = 150;
inline constexpr Vec2 kIconSize{72};
inline constexpr Vec2 kIconButtonSize{140};
inline constexpr Vec2 kInGameButtonSize{220, 200};
inline constexpr Vec2 kIllustrationSize{480, 360};
inline constexpr Vec2 kSmallIllustrationSize{320, 240};

}  // namespace tessaro
