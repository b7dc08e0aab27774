#include "play/saved_game.h"

#include "engine/storage/preferences.h"

namespace tessaro {

SavedGame::SavedGame(int completedLevels) {
  Options.Launch.DataFolder = _folder.Path();
  Options.Launch.AssetsFolder = ShippedAssets();
  if (completedLevels == 0) return;

  Preferences saved(_folder.Path());
  saved.SetInt("HighestLevel", completedLevels);
  saved.SetInt("FirstSession", 0);
  saved.SetInt("Money", 5000);
  saved.SetInt("DailyLevelDay", 40);
  saved.SetString("LoginGifts.LastGift", "0");
  saved.Commit();
}

}  // namespace tessaro
