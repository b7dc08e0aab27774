/*
 * Assembles an overlay from a background and two ring images, and ties its life to the
 * `AsyncLoading` request that it finds when linked. Link registers the removal listener and the
 * undo entry, and OnDestroyed takes both back. When the request ends, the view marks its linked
 * entity as destroyed and leaves the teardown to OnDestroyed.
 */
#include "ui/loading/async_loading_view.h"

#include "app/time/time_service.h"
#include "engine/tween/shortcuts.h"
#include "ui/navigation/block_undo.h"
#include "ui/templates/builders.h"

namespace tessaro {
namespace {

constexpr Vec2 kRingSize(200);
constexpr float kRingDegreesPerSecond = -320;
constexpr float kRingFadeSeconds = 0.5F;

}  // namespace

void AsyncLoadingView::Build(Object& root) {
  root.Rect().Stretch();
  auto& view = AddWidget<AsyncLoadingView>(root);
  view.Background = &AddBackground(root, UiBackgroundStyle::AsyncLoadingBackground);
  view.Inner = &AddImage(root, "loading_inner", kRingSize);
  view.Outer = &AddImage(root, "loading_outer", kRingSize);
  view.RotationVector = {0, 0, kRingDegreesPerSecond};
}

void AsyncLoadingView::Link(Contexts& contexts, GameEntity entity) {
  EngineView::Link(contexts, entity);
  AppContext& app = contexts.app();
  // Kept so that the removal handler can ask about this very request, as the context may hold
  // another by then.
  _request = app.asyncLoadingEntity();
  _listener.Create(app).AddAnyAsyncLoadingRemovedListener(*this);
  UpdateState();
  if (_request.isAsyncLoadingFadeIn()) {
    FadeIn();
  } else {
    ShowInstantly();
  }
  app.undoActions().Value.Add(*this, BlockUndo);
}

void AsyncLoadingView::OnDestroyed(GameEntity entity) {
  EngineView::OnDestroyed(entity);
  _listener.Reset();
  // The sequence calls back into this view, so it must not run on after the view is gone.
  _fadeInTween.Kill();
  _contexts.app().undoActions().Value.Remove(*this);
}

void AsyncLoadingView::OnAnyAsyncLoadingRemoved(AppEntity) {
  // When one request ends in the frame in which the next begins, both overlays hear of it.
  if (!_request.isAsyncLoading()) LinkedEntity().isDestroyed(true);
}

void AsyncLoadingView::OnUpdate() {
  Object& ring = Outer->GetObject();
  // Scaling by the frame time keeps the speed independent of the frame rate: 0.02 seconds at -320
  // degrees a second make a turn of -6.4 degrees about z.
  const Quat turn = FromEulerAngles(RotationVector * TimeService::Instance().DeltaTime());
  // Rounding in a long chain of products would slowly pull the quaternion away from unit length,
  // and then it would no longer be a pure rotation.
  ring.SetLocalRotation(glm::normalize(ring.LocalRotation() * turn));
}

void AsyncLoadingView::ApplyTheme(const IThemeConfig& theme) {
  Inner->SetColor(theme.AsyncLoadingInnerColor);
  Outer->SetColor(theme.AsyncLoadingOuterColor);
}

// Runs in two stages: the background goes from clear to its theme colour, then both rings are
// switched on and fade in side by side. The rings start at alpha 0, or they would flash up at full
// strength when switched on.
void AsyncLoadingView::FadeIn() {
  const IThemeConfig& theme = Element().Theme();
  const Color ground = theme.AsyncLoadingBackground.Color;
  SetRingsActive(false);
  Inner->SetAlpha(0);
  Outer->SetAlpha(0);
  Background->SetColor(ground.WithA(0));
  _fadeInTween = Sequence(*this)
                     .Append(ColorTo(*Background, ground, theme.AsyncLoadingFadeInDuration))
                     .AppendCallback([this] { SetRingsActive(true); })
                     .Append(FadeTo(*Inner, 1, kRingFadeSeconds))
                     .Join(FadeTo(*Outer, 1, kRingFadeSeconds));
}

void AsyncLoadingView::ShowInstantly() {
  SetRingsActive(true);
  Background->SetColor(Element().Theme().AsyncLoadingBackground.Color);
}

void AsyncLoadingView::SetRingsActive(bool isActive) {
  Inner->GetObject().SetActive(isActive);
  Outer->GetObject().SetActive(isActive);
}

}  // namespace tessaro
