#pragma once

#include "entity_model/contexts.h"

namespace tessaro {

/// The ways in which the player's money changes.
struct Wallet {
  /// Adds to the money, which stops at the largest int.
  static void Add(Contexts& contexts, int amount);

  /// Adds to the money, and lets coins fly from a point of the screen to the money display.
  static void PayOut(Contexts& contexts, int amount, Vec2 from);

  /// Takes the price if the money suffices, and says whether it did.
  static bool TrySpend(Contexts& contexts, int price);
};

}  // namespace tessaro
