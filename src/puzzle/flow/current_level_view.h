#pragma once

#include "engine/scene/behaviour.h"
#include "entity_events/listeners.h"

namespace tessaro {

class UiLabel;

/// Writes the number of the level that is being played into a label.
class CurrentLevelView : public Behaviour, public IAnyCurrentLevelListener {
 public:
  explicit CurrentLevelView(UiLabel& levelText) : _levelText(levelText) {}

  void OnAnyCurrentLevel(GameEntity entity, int value) override;

 private:
  void OnCreate() override { _gameListener.Create(_contexts.game()).AddAnyCurrentLevelListener(*this); }
  void OnEnable() override;

  UiLabel& _levelText;
  Contexts& _contexts = Contexts::sharedInstance();
  ListenerEntity<GameEntity> _gameListener;
};

}  // namespace tessaro
