/*
 * Moves on to the next level in return for a rewarded video. Each current level event stores the
 * level's number and decides whether skipping is possible; a click switches the button off and,
 * once the reward is earned, requests the following level and tracks the skip.
 */
#include "screens/in_game/skip_button_view.h"

#include "puzzle/flow/level_requests.h"
#include "puzzle/levels/level_service.h"
#include "services/ads/ad_service.h"
#include "services/tracking/tracking_service.h"
#include "ui/templates/builders.h"

namespace tessaro {

SkipButtonView& SkipButtonView::AddTo(Object& row) {
  UiInGameButton& button = AddInGameButton(row, "SkipButton", "icon:skip_next", Localization::KeyGameMenuBottomUiSkip);
  auto& view = button.GetObject().Add<SkipButtonView>(button);
  view.AddVideoTag();
  return view;
}

void SkipButtonView::Setup(Contexts& contexts) {
  BottomUiButton::Setup(contexts);
  _button.AddClickListener(*this, [this] { SkipLevel(); });
  const GameEntity listener = _listener.Create(Game());
  listener.AddAnyCurrentLevelListener(*this);
  listener.AddAnyLevelCompleteListener(*this);
  listener.AddAnyLevelFailedListener(*this);
}

void SkipButtonView::OnAnyCurrentLevel(GameEntity entity, int value) {
  _level = value;
  // Levels count from 0, so the last one has no successor: of 100 levels, 98 can be skipped and 99
  // cannot.
  SetEnabled(!entity.isDailyLevel() && value < LevelService::LevelCount() - 1);
}

void SkipButtonView::SkipLevel() {
  SetEnabled(false);
  // Captures the number at the click, so the request and the tracking agree even if _level changes
  // meanwhile.
  const auto onVideo = [this, level = _level](bool isEarned) {
    if (!isEarned) return;
    RequestLevel(*_contexts, level + 1);
    TrackingService::Instance().TrackSkipLevel(level);
  };
  AdService::Instance().ShowRewardedVideo(*this, "SkipLevel", onVideo, [this] { SetEnabled(true); });
}

}  // namespace tessaro
