/*
 * Builds a stretched background with the logo, then listens to the app context so that the view's
 * entity is marked destroyed when the game is ready.
 */
#include "screens/splash/splash_screen_view.h"

#include "screens/brand/brand_builders.h"
#include "ui/templates/builders.h"

namespace tessaro {
namespace {

constexpr float kLogoSize = 380;

}  // namespace

void SplashScreenView::Build(Object& root) {
  root.Rect().Stretch();
  auto& view = root.Add<SplashScreenView>();
  AddBackground(root, UiBackgroundStyle::Background);
  view.Logo = &AddBrand(root, kLogoSize);
}

void SplashScreenView::Link(Contexts& contexts, GameEntity entity) {
  EngineView::Link(contexts, entity);
  _appListener.Create(contexts.app()).AddAnyGameReadyListener(*this);
  // The colour is read once, at linking, and Logo must already have been set by Build.
  Logo->SetColor(contexts.config().theme().SplashScreenLogoColor);
}

void SplashScreenView::OnDestroyed(GameEntity entity) {
  EngineView::OnDestroyed(entity);
  _appListener.Reset();
}

}  // namespace tessaro
