#pragma once

namespace tessaro {

/// Rating the game in the store.
class AppRating {
 public:
  /// Opens the game's store page. The player is not asked to rate again.
  static void Rate();
};

}  // namespace tessaro
