/*
 * Shows a pill with an icon and a text that fades in, stays briefly and fades out while it slowly
 * grows. Build creates the parts, Link starts the animation, and the end of the sequence marks the
 * entity as destroyed. In between, OnUpdate hides the pill as soon as the level no longer counts
 * as failed.
 */
#include "screens/in_game/no_more_moves_view.h"

#include "engine/tween/shortcuts.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

// The width is 0 because the ContentFitter sets it from the content.
constexpr Vec2 kNoticeSize(0, 104);
/// Between the top bar and the tallest board.
constexpr float kNoticeDepth = 330;

constexpr float kGrownScale = 1.2F;
// Longer than the sequence, which takes 0.8 + 0.6 + 0.3 + 1 = 2.7 seconds, so the notice is still
// growing as it fades out.
constexpr float kGrowSeconds = 3;
constexpr float kSecondsBefore = 0.8F;
constexpr float kNoticeFadeInSeconds = 0.6F;
constexpr float kSecondsInView = 0.3F;
constexpr float kNoticeFadeOutSeconds = 1;

}  // namespace

void NoMoreMovesView::Build(Object& root) {
  auto& view = root.Add<NoMoreMovesView>();
  view._canvasGroup = &root.Add<CanvasGroup>();
  root.Rect().Pin({0.5F, 1}, {0, 0}, {0, -kNoticeDepth});
  root.SetSiblingIndex(0);  // Beneath any page that is open.

  view._notice = &AddPill(root, kNoticeSize, [](const IThemeConfig& theme) { return theme.PopupColor; });
  view._notice->Add<ContentFitter>(ContentFitter::Fit::Width);
  AddIcon(*view._notice, "icon:block", Vec2(kNoticeSize.y / 2));
  AddText(*view._notice, Localization::KeyHint, UiLabelStyle::ButtonText);
}

void NoMoreMovesView::Link(Contexts& contexts, GameEntity entity) {
  EngineView::Link(contexts, entity);
  // The fade-in starts only after kSecondsBefore, so the notice must be transparent until then.
  _canvasGroup->SetAlpha(0);
  ScaleTo(GetObject(), kGrownScale, kGrowSeconds);
  Sequence(*this)
      .AppendInterval(kSecondsBefore)
      .Append(FadeTo(*_canvasGroup, 1, kNoticeFadeInSeconds))
      .AppendInterval(kSecondsInView)
      .Append(FadeTo(*_canvasGroup, 0, kNoticeFadeOutSeconds))
      .OnComplete([entity] { entity.isDestroyed(true); });
}

// After a quick undo or restart it would be untrue.
void NoMoreMovesView::OnUpdate() { _notice->SetActive(_contexts.game().isLevelFailed()); }

}  // namespace tessaro
