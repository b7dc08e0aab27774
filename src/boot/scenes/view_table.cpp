#include "boot/scenes/view_table.h"

#include "puzzle/board/level_view.h"
#include "puzzle/board/shape_view.h"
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

namespace {

// TODO: remove with the last line that uses it.
void Pending(Object& root) { root.Add<EngineView>(); }

}  // namespace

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
      {"GameUi", Pending},
      {"BottomUi", Pending},
      {"NoMoreMoves", Pending},
      {"LevelCompletePopup", Pending},
      {"AllLevelsCompletePopup", Pending},
      {"LevelTierSelectorScreen", Pending},
      {"LevelSelectorScreen", Pending},

      // Progression.
      {"ThemeSelectorScreen", Pending},
      {"DailyLevelSelectorScreen", Pending},
      {"DailyLevelCompletePopup", Pending},
      {"AllDailyLevelCompletePopup", Pending},
      {"LoginGiftPopup", Pending},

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
