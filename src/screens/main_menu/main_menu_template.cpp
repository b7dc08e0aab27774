/*
 * Lays out the main menu and hands its buttons to MainMenuView. Build stacks the brand, the play
 * button, the daily level and a row of two entries in the frame's content, with flexible spaces
 * between them. The reminder button hangs from the root instead, outside that column, because the
 * view slides it in by its position.
 */
#include "progression/daily/daily_level_button_view.h"
#include "progression/money/money_view.h"
#include "progression/themes/theme_menu_button.h"
#include "screens/brand/brand_builders.h"
#include "screens/main_menu/main_menu_view.h"
#include "screens/main_menu/scattered_shapes.h"
#include "ui/templates/builders.h"

namespace tessaro {
namespace {

constexpr float kLogoSize = 290;
constexpr Vec2 kPlayButtonSize(320);
constexpr Vec2 kPlayIconSize(210);
constexpr Vec2 kReminderSize(660, kTouchSize);

UiImageButton& AddPlayButton(Object& parent) {
  UiImageButton& button = AddIconButton(parent, "PlayButton", "circle_button", kPlayButtonSize);
  button.Style = UiImageButtonStyle::PlayButton;
  // The picture is sized separately from the button, so that it fills the whole touch area.
  SetSize(button.Image->GetObject(), kPlayButtonSize);
  AddIcon(button.GetObject(), "icon:play_arrow", kPlayIconSize, UiLabelStyle::AccentButtonText);
  return button;
}

UiButton& AddEntry(Object& row, std::string name, std::string_view icon, std::string_view key) {
  UiButton& button = AddButton(row, std::move(name), {.Style = UiButtonStyle::Light, .Icon = icon, .Key = key});
  // Equal flexibility lets the entries share the row's free width evenly.
  LayoutOf(button.GetObject()).SetFlexibility(1);
  return button;
}

/// It hangs by its lower edge, so that it is out of sight when that edge is at the top of the screen.
UiButton& AddReminder(Object& root) {
  UiButton& button =
      AddButton(root, "GdprReminderButton", {.Icon = "icon:lock", .Key = Localization::KeyGdprReminderButton});
  // The offset is that of the lower edge. The upper edge comes to rest at kTitleBarHeight -
  // kSmallGap below the top, so the button overlaps the title bar's zone by a small gap.
  button.GetObject()
      .Rect()
      .Pin({0.5F, 1}, kReminderSize, {0, kSmallGap - kTitleBarHeight - kReminderSize.y})
      .SetPivot({0.5F, 0});
  return button;
}

}  // namespace

void MainMenuView::Build(Object& root) {
  // The view's OnCreate and AddListeners use the button pointers, so they have to run after Build
  // has filled them.
  auto& view = root.Add<MainMenuView>();
  const ScreenFrame frame = BuildScreenFrame(root, {.CanGoBack = false});
  AddScatteredShapes(root);

  Object& topBar = AddRow(frame.TitleBar, {.Padding = Insets::Symmetric(kPageMargin, 0)});
  topBar.Rect().Stretch();
  view.SettingsButton = &AddIconButton(topBar, "SettingsButton", "icon:settings");
  view.RateButton = &AddIconButton(topBar, "RateButton", "icon:star");
  // Takes up the free width, which pushes the themes and the money to the right.
  AddFlexibleSpace(topBar);
  ThemeMenuButton::AddTo(topBar);
  MoneyView::AddTo(topBar);

  // Reserves room at the top of the column for the reminder, so that it does not slide over the
  // logo.
  LayoutOf(AddFlexibleSpace(frame.Content)).SetPreferredHeight(kReminderSize.y - kGap);
  AddBrand(frame.Content, kLogoSize);
  AddFlexibleSpace(frame.Content);
  view.PlayButton = &AddPlayButton(frame.Content);
  // The space here has four times the weight of the one at the bottom, 2 against 0.5, which keeps
  // the play button well above the entries.
  AddFlexibleSpace(frame.Content, 2);

  DailyLevelButtonView::AddTo(frame.Content);
  Object& entries = AddRow(frame.Content);
  view.LevelsButton = &AddEntry(entries, "LevelsButton", "icon:apps", Localization::KeyMainMenuLevels);
  view.SkinsButton = &AddEntry(entries, "SkinsButton", "icon:palette", Localization::KeyMainMenuSkinsButton);
  AddFlexibleSpace(frame.Content, 0.5F);

  // Added last, so that it lies above the rest of the menu.
  view.GdprReminderButton = &AddReminder(root);
}

}  // namespace tessaro
