#pragma once

#include "entity_model/contexts.h"

namespace tessaro {

/// What the player gets for a level. With nothing set, there is only the way on.
struct LevelEndOffer {
  /// Presented in place of money.
  const IThemeConfig* Theme = nullptr;
  bool HasMoney = false;
  int Money = 0;
  /// A gift that a video opens, whose content then replaces the money.
  bool HasGift = false;

  /// The offer for the current level, which has just been completed.
  static LevelEndOffer ForLevel(Contexts& contexts);
  /// What the gift of that level holds. It may be drawn by chance.
  static LevelEndOffer InGift(Contexts& contexts);
};

}  // namespace tessaro
