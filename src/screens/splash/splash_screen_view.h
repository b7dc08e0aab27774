#pragma once

#include "app/views/engine_view.h"
#include "ui/widgets/ui_image.h"

namespace tessaro {

/// Covers the start-up with the logo until the game is ready.
class SplashScreenView : public EngineView, public IAnyGameReadyListener {
 public:
  static void Build(Object& root);

  UiImage* Logo = nullptr;

  void Link(Contexts& contexts, GameEntity entity) override;
  void OnDestroyed(GameEntity entity) override;
  void OnAnyGameReady(AppEntity) override { LinkedEntity().isDestroyed(true); }

 private:
  ListenerEntity<AppEntity> _appListener;
};

}  // namespace tessaro
