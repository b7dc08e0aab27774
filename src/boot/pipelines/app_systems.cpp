#include "boot/pipelines/app_systems.h"

#include "app/audio/audio_systems.h"
#include "app/runtime/logging_system.h"
#include "app/runtime/queue_on_main_thread_system.h"
#include "app/safe_area/safe_area_system.h"
#include "app/startup/all_services_initialized_system.h"
#include "app/startup/app_initialized_system.h"
#include "app/startup/scene_feature.h"
#include "app/views/add_view_from_resources_system.h"
#include "boot/controllers/initialize_game_controller_system.h"
#include "entity_events/features.h"
#include "progression/themes/theme_level_unlock_system.h"
#include "progression/themes/theme_list_user_data_systems.h"
#include "progression/themes/theme_user_data_system.h"
#include "sdk/sdks.h"
#include "services/ads/ads_feature.h"
#include "services/consent/gdpr_feature.h"
#include "services/haptics/taptic_feedback_system.h"
#include "services/haptics/vibration_user_data_system.h"
#include "services/messaging/init_firebase_system.h"
#include "services/rating/app_rating_user_data_system.h"
#include "services/session/session_feature.h"
#include "services/tracking/start_up/init_adjust_system.h"
#include "services/tracking/start_up/init_facebook_system.h"
#include "services/tracking/tracking_system.h"
#include "ui/loading/async_loading_system.h"
#include "ui/localization/localization_systems.h"
#include "ui/modal/modal_systems.h"
#include "ui/navigation/undo_system.h"

namespace tessaro {

AppSystems::AppSystems(Contexts& contexts) {
  Add<InitializeGameControllerSystem>(contexts);
  Add<LoggingSystem>();

  // The settings are loaded before anything that depends on them starts.
  Add<LocalizationSystems>(contexts);
  Add<ThemeUserDataSystem>(contexts);
  Add<ThemeUnlockedUserDataSystem>(contexts);
  Add<ThemeSeenUserDataSystem>(contexts);
  Add<ThemeLevelUnlockSystem>(contexts);
  Add<AppRatingUserDataSystem>(contexts);
  Add<AdsFeature>(contexts);
  Add<VibrationUserDataSystem>(contexts);

  Add<UndoSystem>(contexts);
  Add<GdprFeature>(contexts);
  Add<AsyncLoadingSystem>(contexts);

  // The outside services register as pending before anyone asks whether all of them have started.
  Sdks& sdks = Sdks::Instance();
  Add<InitAdjustSystem>(contexts, sdks.Adjust());
  Add<InitFacebookSystem>(contexts, sdks.Facebook());
  Add<InitFirebaseSystem>(contexts, sdks.Firebase(), sdks.Push());
  Add<TrackingSystem>(contexts);
  Add<SessionFeature>(contexts);
  Add<QueueOnMainThreadSystem>(contexts);
  Add<AllServicesInitializedSystem>(contexts);
  Add<SceneFeature>(contexts);
  Add<AppInitializedSystem>(contexts);
  Add<SafeAreaSystem>(contexts);

  contexts.app().SetAppSystemsViewBarrier(&Add<Feature>("ViewBarrier"));

  // A page that the game opens is stacked, built and told of its state in the same pass.
  Add<ModalSystems>(contexts);
  Add<AddViewFromResourcesSystem>(contexts);
  Add<AppEventSystems>(contexts);
  Add<ConfigEventSystems>(contexts);
  Add<GameEventSystems>(contexts);
  Add<AudioEventSystems>(contexts);

  // Listeners ask for sounds and vibrations too, so these come after the events.
  Add<AudioSystems>(contexts);
  Add<TapticFeedbackSystem>(contexts);

  Add<AppCleanupSystems>(contexts);
  Add<GameCleanupSystems>(contexts);
  Add<AudioCleanupSystems>(contexts);
  contexts.app().SetAppSystemsAfterEventsBarrier(&Add<Feature>("AfterEventsBarrier"));
}

}  // namespace tessaro
