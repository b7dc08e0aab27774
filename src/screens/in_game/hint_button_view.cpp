/*
 * Gives the current level's solution in return for a rewarded video. A click switches the button
 * off and asks for the video; an earned reward stores the hint and requests the same level again,
 * while a missed one switches the button back on. Level events set its state the rest of the time.
 */
#include "screens/in_game/hint_button_view.h"

#include "app/save/savegame_service.h"
#include "puzzle/flow/level_requests.h"
#include "services/ads/ad_service.h"
#include "ui/templates/builders.h"

namespace tessaro {

HintButtonView& HintButtonView::AddTo(Object& row) {
  UiInGameButton& button =
      AddInGameButton(row, "HintButton", "icon:lightbulb_outline", Localization::KeyGameMenuBottomUiHint);
  auto& view = button.GetObject().Add<HintButtonView>(button);
  view.AddVideoTag();
  return view;
}

void HintButtonView::Setup(Contexts& contexts) {
  BottomUiButton::Setup(contexts);
  _button.AddClickListener(*this, [this] { Click(); });
  const GameEntity listener = _listener.Create(Game());
  listener.AddAnyLevelCompleteListener(*this);
  listener.AddAnyCurrentLevelListener(*this);
  SetEnabled(!Game().isShowHint());
}

void HintButtonView::OnAnyCurrentLevel(GameEntity entity, int value) {
  // Off when the level's hint is already saved, and on a daily level.
  SetEnabled(!SavegameService::Instance().IsHintEnable(value) && !entity.isDailyLevel());
}

void HintButtonView::Click() {
  // Off before the request, so that a second tap cannot ask for another video.
  SetEnabled(false);
  const auto onVideo = [this](bool isEarned) {
    // The level may have gone while the video ran, and GrantHint reads its number.
    if (isEarned && Game().hasCurrentLevel()) {
      GrantHint();
    } else {
      SetEnabled(true);
    }
  };
  AdService::Instance().ShowRewardedVideo(*this, "Hint", onVideo, [this] { SetEnabled(true); });
}

void HintButtonView::GrantHint() {
  // Starting the same level again keeps the saved hint, and shows it.
  SavegameService::Instance().SetHintEnable(Game().currentLevel().Value, true);
  RequestCurrentLevel(*_contexts);
}

}  // namespace tessaro
