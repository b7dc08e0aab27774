/*
 * Fills a scrolling grid with a button for each daily level up to the newest, then scrolls towards
 * that one. Build() creates the empty grid, Link() fills it from the offer or the savegame, and
 * Cleanup() empties it for the next link.
 */
#include "progression/daily/daily_level_selector_view.h"

#include "app/save/savegame_service.h"
#include "engine/tween/shortcuts.h"
#include "puzzle/levels/level_service.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr float kScrollDelaySeconds = 0.1F;
constexpr float kScrollSeconds = 0.5F;

}  // namespace

void DailyLevelSelectorView::Build(Object& root) {
  auto& view = root.Add<DailyLevelSelectorView>();
  const ScreenFrame frame = BuildScreenFrame(root, {.TitleKey = Localization::KeyDailyLevelsLevelSelectorTitle});
  view._grid = &LevelGrid::AddTo<DailyLevelItemView>(frame.Content);
  AddSlot(view._grid->Content(), {0, kGap});
  AddImage(view._grid->Content(), "illustrations/daily", kIllustrationSize);
}

void DailyLevelSelectorView::Link(Contexts& contexts, GameEntity entity) {
  ModalUiScreen::Link(contexts, entity);
  const bool hasOffer = contexts.game().hasNewDailyLevel();
  const int newest = hasOffer ? contexts.game().newDailyLevel().Value : SavegameService::Instance().CurrentDailyLevel();

  // Levels count from 0, and the newest is included. With level 5 on offer, 0 to 4 get stars and 5
  // blinks; with no offer and 4 saved, 0 to 4 all get stars.
  for (int level = 0; level <= newest; ++level) {
    const bool isOnOffer = hasOffer && level == newest;
    LevelItemView& item = _grid->AddItem(level);
    item.SetActive(true);
    item.SetBlink(isOnOffer);
    item.SetStar(!isOnOffer);
  }

  // The scroll target falls from 1 as the newest level rises: level 15 of 30 gives 1 - 0.5 = 0.5.
  const float progress = static_cast<float>(newest) / static_cast<float>(LevelService::DailyLevelCount());
  _scroll = ScrollTo(_grid->Scroll(), 1 - progress, kScrollSeconds).SetDelay(kScrollDelaySeconds);
}

void DailyLevelSelectorView::Cleanup(bool isPooled) {
  _grid->Clear();
  ModalUiScreen::Cleanup(isPooled);
}

}  // namespace tessaro
