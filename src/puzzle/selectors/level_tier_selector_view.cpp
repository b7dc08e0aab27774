/*
 * Lists a button for each tier, followed by the notice of more to come. Build creates the scroll
 * list, Link takes one pooled button per tier and fills it, and Cleanup returns them all.
 */
#include "puzzle/selectors/level_tier_selector_view.h"

#include "app/save/savegame_service.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr LinearLayoutStyle kListStyle{.Spacing = 24, .Padding = Insets::Symmetric(0, kSmallGap)};

}  // namespace

void LevelTierSelectorView::Build(Object& root) {
  auto& view = root.Add<LevelTierSelectorView>();
  const ScreenFrame frame = BuildScreenFrame(root, {.TitleKey = Localization::KeyLevelSelectorTitle});
  const ScrollList list = AddScrollList(frame.Content);
  list.Content.Add<LinearLayout>(Axis::Vertical, kListStyle);
  view._scrollRect = &list.Scroll;
  view._levelChunkParent = &list.Content;
  view._commingSoon = &AddComingSoon(list.Content);
}

// This runs inside Build, before _levelChunkParent is set. The factory therefore reads the pointer
// through this when it is called, and no button may be taken before Build is done.
LevelTierSelectorView::LevelTierSelectorView()
    : _pool(
          [this]() -> auto& {
            return *_levelChunkParent->Instantiate("Tier", LevelChunkView::Build).Get<LevelChunkView>();
          },
          [](LevelChunkView& button, bool isTaken) { button.GetObject().SetActive(isTaken); }) {}

void LevelTierSelectorView::Link(Contexts& contexts, GameEntity entity) {
  ModalUiScreen::Link(contexts, entity);
  entity.AddAnyCloseAllPopupsListener(*this);

  for (int tier = 0; tier < Tier::Count(); ++tier) _pool.Get().SetTier(Tier::At(tier));
  // Build added the notice before there were any tier buttons under the same parent, so it is
  // moved behind them.
  _commingSoon->SetAsLastSibling();
  _scrollRect->SetVerticalNormalizedPosition(1);

  SavegameService& savegame = SavegameService::Instance();
  // The flag is written once, on the first opening after level 0 is complete. Opening the list
  // earlier leaves it unset.
  if (savegame.IsLevelComplete(0) && !savegame.LevelUnlockSeen()) savegame.SetLevelUnlockSeen(true);
}

void LevelTierSelectorView::Cleanup(bool isPooled) {
  _pool.PushAll();
  ModalUiScreen::Cleanup(isPooled);
}

}  // namespace tessaro
