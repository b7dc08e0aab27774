#pragma once

#include "ecs/systems/reactive_system.h"
#include "engine/core/lifetime.h"
#include "entity_model/contexts.h"
#include "puzzle/moves/live_shapes.h"

namespace tessaro {

/// What completing a regular and a daily level have in common: `LevelComplete` is set once the picture is covered.
class AbstractLevelCompleteSystem : public ReactiveSystem<GameEntity>, public Mortal {
 protected:
  AbstractLevelCompleteSystem(Contexts& contexts, bool isDaily);

  virtual void OnLevelCompleted(int level) = 0;

  void PlayFirstChimeAfter(float seconds);
  /// The second chime sounds with it.
  void OpenPopupAfter(float seconds, std::string popupName);

  Contexts& _contexts;

 private:
  bool Filter(GameEntity entity) const override;
  void Execute(const std::vector<GameEntity>& entities) override;

  bool _isDaily;
  LiveShapes _shapes;
};

}  // namespace tessaro
