/*
 * Holds what the selector screens share: the split of the levels into tiers, the palette lookup
 * and two small builders. Tiers are computed from the configured start levels on each call, so
 * nothing here is cached.
 */
#include "puzzle/selectors/selector_parts.h"

#include <algorithm>

#include "app/config/game_config.h"
#include "app/config/view_config.h"
#include "app/util/array_extensions.h"
#include "puzzle/levels/level_service.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr Vec2 kComingSoonIconSize(52);

const std::vector<int>& TierStarts() { return Contexts::sharedInstance().config().game().LevelTiers; }

}  // namespace

int Tier::Count() { return static_cast<int>(TierStarts().size()); }

// The index must be from 0 to Count() - 1, as the checked access throws beyond that. Both bounds
// are cut to the number of levels: with starts 0, 10 and 30 and 25 levels, tier 1 runs from 10 to
// 25 and tier 2 from 25 to 25, which is empty.
Tier Tier::At(int index) {
  const bool isLast = index == Count() - 1;
  const int levels = LevelService::LevelCount();
  const int end = isLast ? levels : std::min(TierStarts().at(index + 1), levels);
  return {index, std::min(TierStarts().at(index), end), end, isLast};
}

std::string Tier::Title() const {
  const Localization& texts = *Contexts::sharedInstance().app().localization().value;
  return texts.Item(texts.LevelSelectorTierKey(std::to_string(Index)));
}

Color BadgeColor(int index) {
  return ArrayExtensions::GetWrapped(Contexts::sharedInstance().config().view().BadgeColors, index);
}

UiLabel& AddFixedColorText(Object& parent, UiLabelStyle style) {
  UiLabel& label = AddText(parent, {}, style);
  // Font and size are copied by hand because the label is taken out of theming, which leaves its
  // colour to the caller.
  const UiLabelStyleContent& look = label.Element().Theme().StyleContent(style);
  label.Element().IsThemeable = false;
  label.SetFont(look.Font);
  label.SetMaxSize(look.MaxSize);
  return label;
}

Object& AddComingSoon(Object& column) {
  Object& row = SetSize(AddRow(column, {.Spacing = kSmallGap}), {0, kTouchSize});
  AddIcon(row, "icon:hourglass_empty", kComingSoonIconSize, UiLabelStyle::SubtleButtonText);
  AddText(row, Localization::KeyComingSoon, UiLabelStyle::SubtleButtonText);
  return row;
}

}  // namespace tessaro
