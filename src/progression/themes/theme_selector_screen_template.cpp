/*
 * Builds the theme selector's object tree and stores in the view the pointers that its other
 * methods work with. Under the title bar comes one column: the grid of money themes, the shop row
 * with its two buttons, a divider, and the grid of level themes. Both grids go through
 * `BuildThemeButtonGrid`, which also enters each button in the map by theme id. The roulette is
 * added to the same root, as `UnlockRandomTheme` starts it through the view.
 */
#include <fmt/format.h>

#include "app/config/game_config.h"
#include "app/theme/theme_service.h"
#include "progression/money/coin_builders.h"
#include "progression/money/money_view.h"
#include "progression/themes/theme_button.h"
#include "progression/themes/theme_roulette.h"
#include "progression/themes/theme_selector_screen_view.h"
#include "services/ads/ad_button.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr int kColumns = 2;
constexpr float kCardGap = 24;
// The gaps between the cards come off the content width before it is divided: two columns have one
// gap of 24, and each card gets half of the rest.
constexpr float kCardWidth = (kContentWidth - (kColumns - 1) * kCardGap) / kColumns;

constexpr float kVideoButtonWidth = 310;
constexpr Vec2 kDividerIconSize(52);
constexpr float kDividerThickness = 4;

/// A line with a trophy in its middle, above the themes that levels unlock.
void AddDivider(Object& column) {
  Object& row = AddRow(column, {.Spacing = kSmallGap});
  const auto addLine = [&row] {
    UiImage& line = AddImage(row, "solid", {0, kDividerThickness},
                             [](UiImage& image, const IThemeConfig& theme) { image.SetColor(theme.EmptyTileColor); });
    // The line is added with a width of 0 and grows by its flexibility. Both lines have the same
    // one, which keeps the icon in the middle.
    LayoutOf(line.GetObject()).SetFlexibility(1);
  };
  addLine();
  AddImage(row, "star_gold", kDividerIconSize);
  addLine();
}

}  // namespace

void ThemeSelectorScreenView::Build(Object& root) {
  auto& view = root.Add<ThemeSelectorScreenView>();
  view._roulette = &root.Add<ThemeRoulette>();
  const ScreenFrame frame = BuildScreenFrame(root, {.TitleKey = Localization::KeyThemeSelectorTitle});
  Overlay(MoneyView::AddTo(frame.TitleBar)).Pin({1, 0.5F}, MoneyView::kSize, {-kPageMargin, 0});
  // The money view sits on the right only, but the title is inset by the same amount on both
  // sides. It stays centred and still clear of the coins.
  frame.Title.GetObject().Rect().Stretch(Insets::Symmetric(kPageMargin + MoneyView::kSize.x + kSmallGap, 0));

  Object& grid = AddColumn(frame.Content, {.Spacing = kCardGap});
  LayoutOf(grid).SetFlexibility(1);
  view.BuildThemeButtonGrid(grid, ThemeService::GetThemes(ThemeUnlockMode::Money, ThemeOrder::Configuration));

  Object& shop = AddRow(grid, {.Spacing = kCardGap});
  view.UnlockRandomButton =
      &AddButton(shop, "UnlockRandomButton",
                 {.Style = UiButtonStyle::Accent, .Key = Localization::KeyThemeSelectorUnlockRandomButton});
  // Takes the width that is left beside the video button, which is fixed at 310.
  LayoutOf(view.UnlockRandomButton->GetObject()).SetFlexibility(1);
  view.CostsText = &AddCoinAmount(*view.UnlockRandomButton);
  view.UnlockRandomButton->Animations = {&AddGlint(view.UnlockRandomButton->GetObject())};
  view.GetMoneyThroughAdsButton = &AddAdButton(shop, "GetMoneyThroughAdsButton", "ThemeSelectorMoney", "");
  SetSize(view.GetMoneyThroughAdsButton->GetObject(), {kVideoButtonWidth, kButtonHeight});
  // The same setting that `GetMoneyThroughAds` pays out, so the label and the payout agree.
  view.GetMoneyThroughAdsButton->Button().SetText(fmt::format("+{}", view._contexts.config().game().AdReward));
  AddCoin(view.GetMoneyThroughAdsButton->GetObject());

  AddDivider(grid);
  view.BuildThemeButtonGrid(grid, ThemeService::GetThemes(ThemeUnlockMode::Level, ThemeOrder::UnlockOrder));
}

void ThemeSelectorScreenView::BuildThemeButtonGrid(Object& column, const std::vector<const IThemeConfig*>& themes) {
  Object* row = nullptr;
  for (const IThemeConfig* theme : themes) {
    // A row is opened for the first theme and whenever the last one holds `kColumns` cards.
    if (row == nullptr || std::ssize(row->Children()) == kColumns) {
      // The rows share the height of the screen, so that every theme is in view during the roulette.
      row = &AddRow(column, {.Spacing = kCardGap});
      LayoutOf(*row).SetPreferredHeight(kTouchSize).SetFlexibility(1);
    }
    ThemeButton& button = ThemeButton::AddTo(*row, {kCardWidth, 0});
    button.OnSelected.Connect(*this, [this](const ThemeButton& selected) { OnThemeButtonSelected(selected); });
    button.SetTheme(*theme);
    // Purchases and deselection find the buttons through this map, so a theme without an entry
    // here would make `at` throw when it is bought.
    _themeButtons[theme->Id] = &button;
  }
  // Fills a short last row with inactive cards: five themes make three rows and one filler.
  // Without themes `row` is still null, and nothing is added.
  while (row != nullptr && std::ssize(row->Children()) < kColumns)
    ThemeButton::AddTo(*row, {kCardWidth, 0}).Deactivate();
}

}  // namespace tessaro
