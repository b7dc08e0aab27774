/*
 * Points the launch options at a temporary data folder and, unless no level is completed, saves a
 * returning player's progress there.
 */
#include "play/saved_game.h"

#include "autoplay/page_tour.h"
#include "engine/storage/preferences.h"

namespace tessaro {

SavedGame::SavedGame(int completedLevels) {
  Options.Launch.DataFolder = _folder.Path();
  Options.Launch.AssetsFolder = ShippedAssets();
  if (completedLevels == 0) return;

  Preferences saved(_folder.Path());
  SaveReturningPlayer(saved, completedLevels);
}

}  // namespace tessaro
