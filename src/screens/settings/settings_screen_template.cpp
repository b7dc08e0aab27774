/*
 * Lays out the settings screen as a column of wide button rows and hands them to
 * SettingsScreenView. Each row gets a coloured badge, a label and, at its end, either a switch for
 * a setting that turns on and off or a chevron. The rows themselves take the taps; switches and
 * chevrons are there to be looked at.
 */
#include "puzzle/selectors/selector_parts.h"
#include "screens/brand/brand_builders.h"
#include "screens/settings/settings_screen_view.h"
#include "ui/templates/builders.h"

namespace tessaro {
namespace {

constexpr Vec2 kRowSize(kContentWidth, 172);
constexpr Vec2 kBadgeSize(100);
constexpr Vec2 kBadgeIconSize(60);
constexpr float kBadgeRounding = 0.7F;
constexpr float kLogoSize = 120;

void AddBadge(Object& row, std::string_view icon, int colorIndex) {
  // Wider than the badge by a small gap; as the badge is pinned to the left edge, the gap
  // separates it from the label.
  Object& holder = AddSlot(row, {kBadgeSize.x + kSmallGap, kBadgeSize.y});
  // The button already has its label by now, so the badge is moved in front of it.
  holder.SetSiblingIndex(0);
  UiImage& badge = AddImage(holder, "rounded", kBadgeSize);
  badge.GetObject().Rect().Pin({0, 0.5F}, kBadgeSize);
  badge.SetBorderScale(kBadgeRounding);
  badge.SetColor(BadgeColor(colorIndex));
  AddImage(badge.GetObject(), icon, kBadgeIconSize);
}

/// The row sits in a slot of the column, so that it can slide in.
UiButton& AddSetting(Object& column, std::string name, std::string_view icon, std::string_view key) {
  Object& slot = AddSlot(column, kRowSize);
  UiButton& row = AddButton(slot, std::move(name),
                            {.Style = UiButtonStyle::Light, .Key = key, .Size = kRowSize, .SidePadding = kPageMargin});
  // The colour follows the slot's place in the column, so adding or moving a slot recolours the
  // rows after it.
  AddBadge(row.GetObject(), icon, slot.SiblingIndex());
  row.Label->SetAlignment(TextAlignment::Left);
  // The label takes the free width, which pushes the switch or chevron added later to the right
  // edge.
  LayoutOf(row.Label->GetObject()).SetFlexibility(1);
  return row;
}

UiSwitch& AddIndicator(UiButton& row, std::string name) {
  UiSwitch& indicator = AddSwitch(row.GetObject(), std::move(name));
  // Lets a tap on the switch's image through to the row's button, which would otherwise miss it.
  indicator.GetObject().Get<UiImage>()->SetRaycastTarget(false);
  return indicator;
}

void AddChevron(UiButton& row) {
  AddIcon(row.GetObject(), "icon:chevron_right", kIconSize, UiLabelStyle::SubtleButtonText);
}

}  // namespace

void SettingsScreenView::Build(Object& root) {
  auto& view = root.Add<SettingsScreenView>();
  // Only the content column is kept; the frame supplies the title.
  Object& column = BuildScreenFrame(root, {.TitleKey = Localization::KeySettingsTitle}).Content;
  // Takes up no room of its own but counts as a child, so it shifts the badge colours of the rows
  // below by one.
  AddSlot(column, {0, 0});

  view.SoundButton = &AddSetting(column, "SoundButton", "icon:volume_up", Localization::KeySettingsSoundButton);
  view.SoundSwitch = &AddIndicator(*view.SoundButton, "SoundSwitch");
  view.VibrationButton =
      &AddSetting(column, "VibrationButton", "icon:vibration", Localization::KeySettingsVibrationButton);
  view.VibrationSwitch = &AddIndicator(*view.VibrationButton, "VibrationSwitch");
  view.DarkThemeButton =
      &AddSetting(column, "DarkThemeButton", "icon:brightness_3", Localization::KeySettingsDarkThemeButton);
  view.DarkThemeSwitch = &AddIndicator(*view.DarkThemeButton, "DarkThemeSwitch");
  // Sets the three switches apart from the rows that follow.
  AddSlot(column, {0, kSmallGap});

  view.RateButton = &AddSetting(column, "RateButton", "icon:star", Localization::KeySettingsRateButton);
  AddChevron(*view.RateButton);
  view.GdprButton = &AddSetting(column, "GdprButton", "icon:lock", Localization::KeySettingsGdprOptOutButton);
  AddChevron(*view.GdprButton);

  // Takes up the height left over, so the brand sits at the bottom of the screen.
  AddFlexibleSpace(column);
  AddBrand(column, kLogoSize);
  AddSlot(column, {0, kSmallGap});
}

}  // namespace tessaro
