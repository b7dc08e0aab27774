/*
 * Builds the daily level button and shows on it whether a new daily level is on offer. AddTo
 * creates the button and gives the view its pointers, and OnCreate links the view to a new entity
 * that carries its listeners. A click starts the offered level, or opens the selector when there
 * is none.
 */
#include "progression/daily/daily_level_button_view.h"

#include "app/save/savegame_service.h"
#include "app/views/view_game_context_extension.h"
#include "puzzle/flow/level_requests.h"
#include "ui/modal/modal_engine_view.h"
#include "ui/templates/builders.h"

namespace tessaro {

void DailyLevelButtonView::AddTo(Object& column) {
  UiButton& button =
      AddButton(column, "DailyLevelsButton",
                {.Style = UiButtonStyle::Light, .Icon = "icon:today", .Key = Localization::KeyDailyLevelsButtonLabel});
  auto& view = button.GetObject().Add<DailyLevelButtonView>();
  // OnCreate uses both pointers, so they must be set before it runs.
  view._dailyLevelsButton = &button;
  view._notificationBubble = &AddNotification(button.GetObject());
}

void DailyLevelButtonView::Link(Contexts& contexts, GameEntity entity) {
  EngineView::Link(contexts, entity);
  entity.AddAnyNewDailyLevelListener(*this);
  entity.AddAnyNewDailyLevelRemovedListener(*this);
  // The listeners tell only of changes, so the present state is shown at once.
  ShowOffer();
}

void DailyLevelButtonView::OnCreate() {
  _dailyLevelsButton->AddClickListener(*this, [this] { StartDailyLevel(); });
  Link(_contexts, _contexts.game().CreateEntity());
  // Must follow Link, whose ShowOffer can only activate the object. This hides the button when
  // there is neither an offer nor a saved daily level of 0 or more.
  GetObject().SetActive(_contexts.game().hasNewDailyLevel() || SavegameService::Instance().CurrentDailyLevel() >= 0);
}

void DailyLevelButtonView::ShowOffer() {
  const bool hasOffer = _contexts.game().hasNewDailyLevel();
  // Never deactivates: when the offer goes, the button stays and leads to the selector.
  if (hasOffer) GetObject().SetActive(true);
  _notificationBubble->SetEnabled(hasOffer);
  _dailyLevelsButton->SetLocalizeTextKey(hasOffer ? Localization::KeyDailyLevelsButtonLabelNew
                                                  : Localization::KeyDailyLevelsButtonLabel);
}

void DailyLevelButtonView::StartDailyLevel() {
  if (!IsOnTopPage(GetObject())) return;
  GameContext& game = _contexts.game();
  if (game.hasNewDailyLevel()) {
    LeaveMenusForLevel(_contexts, game.newDailyLevel().Value, true);
    _contexts.gameState().isPause(false);
  } else {
    ViewGameContextExtension::CreateGameScreen(game, "DailyLevelSelectorScreen", true);
  }
}

}  // namespace tessaro
