#include "boot/scenes/app_scene_root.h"

#include "app/views/view_game_context_extension.h"
#include "engine/tween/tween.h"

namespace tessaro {

void AppSceneRoot::OnCreate() {
  SceneRootBehaviour::OnCreate();
  _listener.Create(Contexts::sharedInstance().app()).AddAnyAppInitializedListener(*this);
}

// Tweens run after the pipeline, so the views are built in the second frame and the first one stays short.
void AppSceneRoot::OnStart() { DelayedCall(*this, 0, AntiLagFrame); }

void AppSceneRoot::AntiLagFrame() {
  Contexts& contexts = Contexts::sharedInstance();
  ViewGameContextExtension::CreateAppCanvasView(contexts.game(), "SplashScreen", false);
  if (contexts.app().isUserAffectedByGdpr() && contexts.app().gdpr().Value == GdprConsent::RequiresUserInput) {
    ViewGameContextExtension::CreateAppPopup(contexts.game(), "GdprPopup", false);
  }
}

void AppSceneRoot::OnAnyAppInitialized(AppEntity /*entity*/) { GetObject().SetActive(false); }

}  // namespace tessaro
