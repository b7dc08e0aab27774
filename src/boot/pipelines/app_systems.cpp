#include "boot/pipelines/app_systems.h"

#include "entity_events/features.h"
@INCLUDES@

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
  Add<InitAdjustSystem>(contexts);
  Add<InitFacebookSystem>(contexts);
  Add<InitFirebaseSystem>(contexts);
  Add<TrackingSystem>(contexts);
  Add<SessionFeature>(contexts);
  Add<QueueOnMainThreadSystem>(contexts);
  Add<AllServicesInitializedSystem>(contexts);
  Add<SceneFeature>(contexts);
  Add<AppInitializedSystem>(contexts);
  Add<SafeAreaSystem>(contexts);

  contexts.app().SetAppSystemsViewBarrier(&Add<Feature>());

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
  contexts.app().SetAppSystemsAfterEventsBarrier(&Add<Feature>());
}

}  // namespace tessaro
