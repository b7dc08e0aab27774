/*
 * Checks the saved flag before setting it and tracking, so that finishing the tutorial again on a
 * replay records nothing.
 */
#include "puzzle/tutorial/tutorial.h"

#include "app/save/savegame_service.h"
#include "services/tracking/tracking_service.h"

namespace tessaro {

void RecordTutorialComplete(int level) {
  SavegameService& savegame = SavegameService::Instance();
  if (savegame.TutorialComplete()) return;
  savegame.SetTutorialComplete(true);
  TrackingService::Instance().TrackTutorialComplete(level);
}

}  // namespace tessaro
