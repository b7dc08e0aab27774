#pragma once

#include <functional>

#include "driver/driver.h"

namespace tessaro {

class Preferences;

/// Saves a returning player with money to spend, a daily level on offer and a gift waiting.
void SaveReturningPlayer(Preferences& saved, int completedLevels);

/// With this many completed, the next level's popup carries the video card.
inline constexpr int kToursCompletedLevels = 224;

/// Opens every page, both kinds of ad and several themes, and plays some levels, from the start of that player's run.
/// `look` is called whenever something new has come to rest.
void TourEveryPage(
    Driver& game, const std::function<void()>& look = [] {});

}  // namespace tessaro
