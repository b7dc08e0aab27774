/*
 * Writes the current level's number into the label, with a separate wording for daily levels,
 * whenever the level changes or the view is enabled.
 */
#include "puzzle/flow/current_level_view.h"

#include "ui/localization/localization.h"
#include "ui/widgets/ui_label.h"

namespace tessaro {

void CurrentLevelView::OnAnyCurrentLevel(GameEntity entity, int value) {
  const Localization& texts = *_contexts.app().localization().value;
  // Levels count from 0 inside, so level 0 reads as 1.
  const std::string number = std::to_string(value + 1);
  _levelText.SetText(entity.isDailyLevel() ? texts.DailyLevelsGameMenuLevel(number) : texts.GameMenuLevel(number));
}

void CurrentLevelView::OnEnable() {
  // Catches up with a level that was set earlier.
  if (const GameEntity level = _contexts.game().currentLevelEntity()) {
    OnAnyCurrentLevel(level, level.currentLevel().Value);
  }
}

}  // namespace tessaro
