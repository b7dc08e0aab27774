/*
 * Tracks a completed regular level, switches its hint off and schedules the celebration. The last
 * level gets its own popup, an extra tracking event and a success haptic.
 */
#include "puzzle/flow/level_complete_system.h"

#include "app/config/view_config.h"
#include "app/save/savegame_service.h"
#include "engine/tween/tween.h"
#include "puzzle/levels/level_service.h"
#include "puzzle/tutorial/tutorial.h"
#include "services/tracking/tracking_service.h"

namespace tessaro {

namespace {

constexpr float kFirstChimeLeadSeconds = 0.9F;

}  // namespace

void LevelCompleteSystem::OnLevelCompleted(int level) {
  TrackingService::Instance().TrackLevelComplete(level);
  if (level == kTutorialSteps.back().Level) RecordTutorialComplete(level);
  SavegameService::Instance().SetHintEnable(level, false);

  const float delay = _contexts.config().view().LevelCompleteDelay;
  // The chime leads the popup by 0.9 s: with a delay of 2 s, it sounds after 1.1 s.
  PlayFirstChimeAfter(delay - kFirstChimeLeadSeconds);
  // Numbers start at 0, so of 50 levels, number 49 is the last and falls through.
  if (level < LevelService::LevelCount() - 1) return OpenPopupAfter(delay, "LevelCompletePopup");

  TrackingService::Instance().TrackAllLevelsCompleted(LevelService::LevelCount());
  OpenPopupAfter(delay, "AllLevelsCompletePopup");
  DelayedCall(*this, delay,
              [this] { _contexts.app().CreateEntity().AddTapticNotificationFeedback(NotificationFeedback::Success); });
}

}  // namespace tessaro
