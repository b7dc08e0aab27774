/*
 * Ties each view name to the function that builds that view. `GameRun` makes its `ViewTemplates`
 * from this table before it creates the engine, so the names are known when the first scene loads.
 * Code asks for views by plain string, as the scene roots do with "SplashScreen", "GameUi" and
 * "MainMenu", so renaming an entry means changing those strings too; the compiler will not notice
 * a mismatch. The board effects and the tutorial are built directly with the game scene and need
 * no entry.
 */
#include "boot/scenes/view_table.h"

#include "progression/daily/daily_level_complete_popup_view.h"
#include "progression/daily/daily_level_selector_view.h"
#include "progression/login_gift/login_gift_popup_view.h"
#include "progression/themes/theme_selector_screen_view.h"
#include "puzzle/board/level_view.h"
#include "puzzle/board/shape_view.h"
#include "puzzle/selectors/level_selector_view.h"
#include "puzzle/selectors/level_tier_selector_view.h"
#include "screens/in_game/bottom_ui_view.h"
#include "screens/in_game/game_ui_view.h"
#include "screens/in_game/no_more_moves_view.h"
#include "screens/level_complete/all_levels_complete_popup_view.h"
#include "screens/level_complete/level_complete_popup_view.h"
#include "screens/main_menu/main_menu_view.h"
#include "screens/settings/settings_screen_view.h"
#include "screens/splash/splash_screen_view.h"
#include "services/ads/no_ads_available_popup_view.h"
#include "services/consent/pages/gdpr_opt_out_confirmation_screen_view.h"
#include "services/consent/pages/gdpr_opt_out_popup.h"
#include "services/consent/pages/gdpr_popup.h"
#include "services/consent/pages/gdpr_restart_game_view.h"
#include "services/rating/rate_us_popup_view.h"
#include "ui/loading/async_loading_view.h"

namespace tessaro {

// The entries hold builders, so calling this creates no view. Names and classes do not always
// match: "NoAdsPopup" is built by `NoAdsAvailablePopupView`, and "DailyLevelCompletePopup" and
// "AllDailyLevelCompletePopup" share one class with two builders, so a change to that class can
// affect both.
ViewTemplates::Table ViewTable() {
  return {
      // The application.
      {"SplashScreen", SplashScreenView::Build},
      {"AsyncLoading", AsyncLoadingView::Build},
      {"MainMenu", MainMenuView::Build},
      {"SettingsScreen", SettingsScreenView::Build},

      // The board.
      {"LevelView", LevelView::Build},
      {"ShapeView", ShapeView::Build},

      // Playing a level.
      {"GameUi", GameUiView::Build},
      {"BottomUi", BottomUiView::Build},
      {"NoMoreMoves", NoMoreMovesView::Build},
      {"LevelCompletePopup", LevelCompletePopupView::Build},
      {"AllLevelsCompletePopup", AllLevelsCompletePopupView::Build},
      {"LevelTierSelectorScreen", LevelTierSelectorView::Build},
      {"LevelSelectorScreen", LevelSelectorView::Build},

      // Progression.
      {"ThemeSelectorScreen", ThemeSelectorScreenView::Build},
      {"DailyLevelSelectorScreen", DailyLevelSelectorView::Build},
      {"DailyLevelCompletePopup", DailyLevelCompletePopupView::Build},
      {"AllDailyLevelCompletePopup", DailyLevelCompletePopupView::BuildForLastLevel},
      {"LoginGiftPopup", LoginGiftPopupView::Build},

      // Services.
      {"RateUsPopup", RateUsPopupView::Build},
      {"NoAdsPopup", NoAdsAvailablePopupView::Build},
      {"GdprPopup", GdprPopup::Build},
      {"GdprOptOutPopup", GdprOptOutPopup::Build},
      {"GdprOptOutConfirmationScreen", GdprOptOutConfirmationScreenView::Build},
      {"GdprRestartGame", GdprRestartGameView::Build},
  };
}

}  // namespace tessaro
