/*
 * Reads the wheel and arrow keys each frame and requests the next or previous level, staying in
 * the daily or the normal series.
 */
#include "boot/debug/cheats_controller.h"

#include "engine/input/input.h"
#include "entity_model/contexts.h"
#include "puzzle/flow/level_requests.h"
#include "puzzle/levels/level_service.h"

namespace tessaro {

void CheatsController::OnUpdate() {
  Contexts& contexts = Contexts::sharedInstance();
  const GameEntity current = contexts.game().currentLevelEntity();
  if (!current) return;
  const int level = current.currentLevel().Value;
  const int count = current.isDailyLevel() ? LevelService::DailyLevelCount() : LevelService::LevelCount();

  Input& input = Input::Instance();
  // Levels count from 0: with 10 of them, level 8 can step to 9, but 9 goes no further.
  if ((input.WheelNotches() > 0 || input.TakeKeyPress(Key::Right)) && level + 1 < count) {
    RequestLevel(contexts, level + 1, current.isDailyLevel());
  } else if ((input.WheelNotches() < 0 || input.TakeKeyPress(Key::Left)) && level >= 1) {
    RequestLevel(contexts, level - 1, current.isDailyLevel());
  }
}

}  // namespace tessaro
