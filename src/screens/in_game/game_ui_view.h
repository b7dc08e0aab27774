#pragma once

#include "app/views/engine_view.h"

namespace tessaro {

/// The bar above the board: pause, the level's number and restart. It shows while a level is being played.
class GameUiView : public EngineView,
                   public IAnyPauseListener,
                   public IAnyPauseRemovedListener,
                   public IAnyCurrentLevelListener {
 public:
  static void Build(Object& root);

  void Link(Contexts& contexts, GameEntity entity) override;
  void OnDestroyed(GameEntity entity) override;
  void OnAnyPause(GameStateEntity) override { GetObject().SetActive(false); }
  void OnAnyPauseRemoved(GameStateEntity) override { GetObject().SetActive(true); }
  void OnAnyCurrentLevel(GameEntity, int) override { GetObject().SetActive(true); }

 private:
  ListenerEntity<GameStateEntity> _gameStateListener;
};

}  // namespace tessaro
