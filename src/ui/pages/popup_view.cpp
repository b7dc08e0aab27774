/*
 * Animates a popup with one tween sequence for opening and one for closing, the latter ending in
 * the destruction of the linked entity.
 */
#include "ui/pages/popup_view.h"

#include "engine/scene/object.h"
#include "engine/tween/shortcuts.h"

namespace tessaro {
namespace {

constexpr float kFadeInSeconds = 0.6F;
constexpr float kSwellScale = 1.1F;
constexpr float kSwellSeconds = 0.1F;
constexpr float kSettleSeconds = 0.2F;
constexpr float kClosedScale = 0.8F;
constexpr float kCloseSeconds = 0.2F;

}  // namespace

void PopupView::Open() {
  _isClosing = false;
  _canvasGroup->SetAlpha(0);
  _popUpTransform->SetLocalScale(Vec3(1));
  // Swell and settle take 0.1 + 0.2 = 0.3 s, while the fade starts with them at 0 and lasts until
  // 0.6 s.
  _animation = Sequence(*this)
                   .Append(ScaleTo(*_popUpTransform, kSwellScale, kSwellSeconds))
                   .Append(ScaleTo(*_popUpTransform, 1, kSettleSeconds))
                   .Insert(0, FadeTo(*_canvasGroup, 1, kFadeInSeconds));
}

void PopupView::Close() {
  // A repeated call stops here, so the closing fade is not restarted.
  if (std::exchange(_isClosing, true)) return;
  _animation = Sequence(*this)
                   .Append(FadeTo(*_canvasGroup, 0, kCloseSeconds))
                   .Join(ScaleTo(*_popUpTransform, kClosedScale, kCloseSeconds))
                   .OnComplete([this] {
                     _popUpTransform->SetLocalScale(Vec3(1));
                     // The link can be empty by now, so it is tested before the entity is marked.
                     if (const GameEntity entity = LinkedEntity()) entity.isDestroyed(true);
                   });
}

}  // namespace tessaro
