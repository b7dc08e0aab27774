#pragma once

#include "engine/canvas/image.h"
#include "engine/tween/tween.h"
#include "entity_events/listeners.h"

namespace tessaro {

/// Fades the game canvas to the colour of the table while `LevelTransition` is set, so that boards change unseen.
class LevelTransitionView : public Behaviour,
                            public IAnyLevelTransitionListener,
                            public IAnyLevelTransitionRemovedListener,
                            public IAnyThemeConfigListener {
 public:
  static void Build(Object& root);

  void OnAnyLevelTransition(GameEntity entity) override;
  void OnAnyLevelTransitionRemoved(GameEntity entity) override;
  void OnAnyThemeConfig(ConfigEntity entity, const IThemeConfig* theme) override;

 protected:
  void OnCreate() override;

 private:
  Tween Fade(float alpha);

  Image* _image = nullptr;
  ListenerEntity<GameEntity> _gameListener;
  ListenerEntity<ConfigEntity> _configListener;
  Tween _tween;
};

}  // namespace tessaro
