#pragma once

#include "app/views/engine_view.h"
#include "engine/tween/tween.h"
#include "ui/widgets/ui_background.h"

namespace tessaro {

/// Covers the interface with a spinning ring, and swallows the back key, for as long as `AsyncLoading` is set.
class AsyncLoadingView : public UiWidget<EngineView>, public IAnyAsyncLoadingRemovedListener {
 public:
  static void Build(Object& root);

  UiImage* Inner = nullptr;
  UiImage* Outer = nullptr;
  UiBackground* Background = nullptr;
  /// The outer ring's degrees a second about each axis.
  Vec3 RotationVector{0};

  void Link(Contexts& contexts, GameEntity entity) override;
  void OnDestroyed(GameEntity entity) override;
  void OnAnyAsyncLoadingRemoved(AppEntity entity) override;

 protected:
  void OnUpdate() override;
  void ApplyTheme(const IThemeConfig& theme) override;

 private:
  void FadeIn();
  void ShowInstantly();
  void SetRingsActive(bool isActive);

  AppEntity _request;
  Tween _fadeInTween;
  ListenerEntity<AppEntity> _listener;
};

}  // namespace tessaro
