#pragma once

#include "app/save/stored_int_system.h"
#include "entity_model/contexts.h"

namespace tessaro {

/// Raises `HighScore` to any greater `Score`. The game keeps no score yet, so no pipeline runs this.
class HighScoreSystem : public ReactiveSystem<GameStateEntity> {
 public:
  explicit HighScoreSystem(Contexts& contexts)
      : ReactiveSystem(contexts.gameState(), {GameStateMatcher::Score().Added()}), _state(contexts.gameState()) {}

 private:
  bool Filter(GameStateEntity entity) const override { return entity.hasScore(); }

  void Execute(const std::vector<GameStateEntity>& /*entities*/) override {
    const int score = _state.score().Value;
    if (_state.highScore().Value < score) _state.ReplaceHighScore(score);
  }

  GameStateContext& _state;
};

/// Loads and saves `HighScore`. No pipeline runs this yet either.
class HighScoreUserDataSystem : public StoredIntSystem<GameStateEntity> {
 public:
  explicit HighScoreUserDataSystem(Contexts& contexts)
      : StoredIntSystem(contexts.gameState(), GameStateMatcher::HighScore().Added(), "Game.HighScore"),
        _state(contexts.gameState()) {}

 private:
  bool Filter(GameStateEntity entity) const override { return entity.hasHighScore(); }
  void Load(std::optional<int> stored) override { _state.SetHighScore(stored.value_or(0)); }
  int ValueToStore() const override { return _state.highScore().Value; }

  GameStateContext& _state;
};

}  // namespace tessaro
