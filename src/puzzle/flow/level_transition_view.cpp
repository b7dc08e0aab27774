/*
 * Covers the screen in the background colour while LevelTransition is set, and fades away once it
 * is removed. The object is active only from the start of a fade-in to the end of the fade-out.
 * Theme changes recolour it at any point in between.
 */
#include "puzzle/flow/level_transition_view.h"

#include "app/config/theme/theme_config.h"
#include "app/config/view_config.h"
#include "engine/tween/shortcuts.h"

namespace tessaro {

namespace {

// Used as a negative inset, it pushes two opposite edges outward by this much.
constexpr float kOverhang = 2000;

}  // namespace

void LevelTransitionView::Build(Object& root) {
  // Beyond the canvas's content, over the insets and the banner strip.
  root.Rect().Stretch(Insets::Symmetric(0, -kOverhang));
  Image& image = root.Add<Image>();
  // While the object is active, the image takes the touches meant for what lies beneath.
  image.SetRaycastTarget(true);
  root.Add<LevelTransitionView>()._image = &image;
}

void LevelTransitionView::OnCreate() {
  Contexts& contexts = Contexts::sharedInstance();
  const GameEntity listener = _gameListener.Create(contexts.game());
  listener.AddAnyLevelTransitionListener(*this);
  listener.AddAnyLevelTransitionRemovedListener(*this);
  _configListener.Create(contexts.config()).AddAnyThemeConfigListener(*this);
  // Starts fully transparent, so that the first fade-in begins from nothing.
  _image->SetColor(contexts.config().theme().CameraBackgroundColor.WithA(0));
  GetObject().SetActive(false);
}

void LevelTransitionView::OnAnyLevelTransition(GameEntity /*entity*/) {
  // Moves it above siblings that were added since the last transition.
  GetObject().SetAsLastSibling();
  GetObject().SetActive(true);
  _tween = Fade(1);
}

void LevelTransitionView::OnAnyLevelTransitionRemoved(GameEntity /*entity*/) {
  // Switched off only when the fade is over, since an inactive object would vanish at once.
  _tween = Fade(0).OnComplete([this] { GetObject().SetActive(false); });
}

void LevelTransitionView::OnAnyThemeConfig(ConfigEntity /*entity*/, const IThemeConfig* theme) {
  // Keeps the present alpha, so a theme change in the middle of a fade does not make the cover
  // jump.
  _image->SetColor(theme->CameraBackgroundColor.WithA(_image->GetColor().A));
}

Tween LevelTransitionView::Fade(float alpha) {
  return FadeTo(*_image, alpha, Contexts::sharedInstance().config().view().LevelTransitionDuration);
}

}  // namespace tessaro
