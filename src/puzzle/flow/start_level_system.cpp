/*
 * Carries a saved highest level over into completion marks for single levels, then tracks retries
 * and sets the hint flag at each level start.
 */
#include "puzzle/flow/start_level_system.h"

#include "app/save/savegame_service.h"
#include "services/tracking/tracking_service.h"

namespace tessaro {

void StartLevelSystem::Initialize() {
  SavegameService& savegame = SavegameService::Instance();
  // A highest level of 3 marks levels 0, 1 and 2, but not level 3 itself.
  for (int level = 0; level < savegame.HighestLevel(); ++level) savegame.SetLevelComplete(level);
}

void StartLevelSystem::OnLevelStarted(int level, bool isRetry) {
  if (isRetry) TrackingService::Instance().TrackRetryLevel(level);
  _contexts.game().isShowHint(SavegameService::Instance().IsHintEnable(level));
}

}  // namespace tessaro
