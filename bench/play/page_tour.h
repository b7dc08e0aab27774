#pragma once

#include "driver/driver.h"

namespace tessaro {

/// With this many completed, the next level's popup carries the video card.
inline constexpr int kToursCompletedLevels = 224;

/// Opens every page, both kinds of ad and several themes, and plays a level, from the start of a returning player's
/// run.
void TourEveryPage(Driver& game);

}  // namespace tessaro
