/*
 * Fills a level grid for one tier from the savegame. Link registers for the tier of the entity,
 * and OnLevelTier then sets the title, swaps the buttons and scrolls to the level to play next.
 * Cleanup gives the buttons back to the pool.
 */
#include "puzzle/selectors/level_selector_view.h"

#include "app/save/savegame_service.h"
#include "engine/canvas/canvas.h"
#include "puzzle/selectors/selector_parts.h"
#include "ui/templates/builders.h"

namespace tessaro {

void LevelSelectorView::Build(Object& root) {
  auto& view = root.Add<LevelSelectorView>();
  const ScreenFrame frame = BuildScreenFrame(root, {});
  view._title = &frame.Title;
  view._grid = &LevelGrid::AddTo<LevelItemView>(frame.Content);
  view._commingSoon = &AddComingSoon(view._grid->Content());
}

void LevelSelectorView::Link(Contexts& contexts, GameEntity entity) {
  ModalUiScreen::Link(contexts, entity);
  entity.AddLevelTierListener(*this);
  entity.AddAnyCloseAllPopupsListener(*this);
}

void LevelSelectorView::OnLevelTier(GameEntity /*entity*/, int value) {
  const Tier tier = Tier::At(value);
  _title->SetText(tier.Title());
  _commingSoon->SetActive(tier.IsLast);
  // Returns the buttons of the tier shown before, or the new ones would be appended to them.
  _grid->Clear();

  const SavegameService& savegame = SavegameService::Instance();
  std::optional<int> next;
  for (int level = tier.Start; level < tier.End; ++level) {
    const bool isComplete = savegame.IsLevelComplete(level);
    // The first incomplete level of this tier, but nothing past level 0 until level 0 is complete.
    // With 0 and 1 complete, next becomes 2 and an incomplete 3 stays locked. If next stays empty,
    // the comparisons with it below are false.
    if (!next && !isComplete && (level == 0 || savegame.IsLevelComplete(0))) next = level;
    LevelItemView& item = _grid->AddItem(level);
    item.SetActive(isComplete || level == next);
    item.SetStar(isComplete);
    item.SetBlink(level == next);
  }

  // In a tier too long for the screen, the level to play next must be in view.
  Canvases::Instance().LayOut();
  // With Start 10 and End 30, next 22 gives 12 > 8 and scrolls to the end, while next 20 gives 10
  // > 10 and stays at the top.
  const bool isNearTheEnd = next && *next - tier.Start > tier.End - *next;
  _grid->Scroll().SetVerticalNormalizedPosition(isNearTheEnd ? 0 : 1);
}

void LevelSelectorView::Cleanup(bool isPooled) {
  _grid->Clear();
  ModalUiScreen::Cleanup(isPooled);
}

}  // namespace tessaro
