/*
 * Watches the board and declares the level complete once the shapes cover the picture. Filter lets
 * through only changes that happen during a level of this system's kind, Execute sets
 * LevelComplete and calls OnLevelCompleted, and the subclass schedules its celebration from there
 * with the two delayed helpers.
 */
#include "puzzle/flow/abstract_level_complete_system.h"

#include "app/audio/audio_context_extensions.h"
#include "app/config/audio_config.h"
#include "app/views/view_game_context_extension.h"
#include "engine/tween/tween.h"

namespace tessaro {

namespace {

constexpr float kFirstChimeVolume = 0.7F;

}  // namespace

AbstractLevelCompleteSystem::AbstractLevelCompleteSystem(Contexts& contexts, bool isDaily)
    : ReactiveSystem(contexts.game(), {GameMatcher::LevelShape().Added(), GameMatcher::Shape().AddedOrRemoved()}),
      _contexts(contexts),
      _isDaily(isDaily),
      _shapes(contexts.game()) {}

bool AbstractLevelCompleteSystem::Filter(GameEntity /*entity*/) const {
  const GameContext& game = _contexts.game();
  // Of a regular and a daily system, only the one whose kind matches the current level reacts.
  return game.hasLevelShape() && game.hasCurrentLevel() && game.currentLevelEntity().isDailyLevel() == _isDaily;
}

void AbstractLevelCompleteSystem::Execute(const std::vector<GameEntity>& /*entities*/) {
  GameContext& game = _contexts.game();
  // A level that is covered from the start comes here again when the shapes of the level before it go.
  if (game.isLevelComplete() || !_shapes.CurrentBoard().IsCovered()) return;
  // This also bars the way for later changes, so a level is reported once. Starting a level clears
  // the flag again.
  game.isLevelComplete(true);
  OnLevelCompleted(game.currentLevel().Value);
}

void AbstractLevelCompleteSystem::PlayFirstChimeAfter(float seconds) {
  DelayedCall(*this, seconds, [this] {
    GameAudioContextExtenstion::CreateGameAudio(_contexts.audio(), _contexts.config().audio().LevelCompleteInitial)
        .AddVolume(kFirstChimeVolume);
    _contexts.app().CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);
  });
}

void AbstractLevelCompleteSystem::OpenPopupAfter(float seconds, std::string popupName) {
  // The name is moved into the callback, which runs long after this call has returned.
  DelayedCall(*this, seconds, [this, popupName = std::move(popupName)] {
    if (!_contexts.game().hasCurrentLevel()) return;  // An earlier win has led to the tier break meanwhile.
    GameAudioContextExtenstion::CreateGameAudio(_contexts.audio(), _contexts.config().audio().LevelComplete);
    ViewGameContextExtension::CreateGamePopup(_contexts.game(), popupName, true);
  });
}

}  // namespace tessaro
