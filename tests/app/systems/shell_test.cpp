/*
 * Tests start-up, the safe area and the camera shake, each with just the systems or views it
 * needs. Results are checked after exact numbers of frames, so a system that takes a frame more or
 * less will show up here.
 */
#include "app/camera/main_camera_view.h"
#include "app/safe_area/safe_area_system.h"
#include "app/safe_area/safe_area_util.h"
#include "app/shell_fixture.h"
#include "app/startup/all_services_initialized_system.h"
#include "app/startup/app_initialized_system.h"
#include "app/startup/scene_feature.h"

namespace tessaro {
namespace {

using ShellTest = ShellFixture;

TEST_F(ShellTest, StartUpWaitsForConsentEveryServiceAndEveryScene) {
  // The end is exclusive: these are scenes 1 and 2 of the fixture's three.
  _config.Scene = {.StartIndex = 1, .EndIndex = 3};
  for (const bool isServiceLast : {false, true}) {
    Restart();
    const AppEntity pending = App().CreateEntity();
    // Stands for a service that is still starting; destroying the entity reports it as ready.
    pending.AddPendingInitialization(this);
    AddSystems<AllServicesInitializedSystem, SceneFeature, AppInitializedSystem>();
    if (!isServiceLast) pending.Destroy();
    RunFrames(5);
    EXPECT_FALSE(Scenes::Instance().Get(1).IsLoaded());

    // Start-up waits for an answer, not for a yes: a refusal also lets it go on.
    App().SetContinueWithGdprConsent(false);
    RunFrames(2);
    EXPECT_FALSE(App().areAllScenesPreloaded()) << "only one of the two scenes has been reported";
    RunFrames();
    EXPECT_TRUE(App().areAllScenesPreloaded());
    EXPECT_EQ(App().isAppInitialized(), !isServiceLast);

    if (isServiceLast) pending.Destroy();
    RunFrames();
    EXPECT_TRUE(App().isAppInitialized());
  }
}

TEST_F(ShellTest, UnsafeBandsEnlargeTheCanvasAndConvertToItsUnits) {
  AddSystems<SafeAreaSystem>();
  EXPECT_EQ(App().safeAreaFactor().RequiredCanvasSize, Vec2(1080, 1920));
  EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(120), 120);

  _device.SafeArea = {.Top = 120, .Bottom = 60};
  Restart();
  AddSystems<SafeAreaSystem>();
  // The bands take 180 of 2340 pixels, and 1920 * (1 + 180 / 2340) is 2067.69. On that scale the
  // upper 120 pixels come to 106.04.
  EXPECT_NEAR(App().safeAreaFactor().RequiredCanvasSize.y, 2067.69, 0.01);
  EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(App().safeArea().Top), 106);
}

TEST_F(ShellTest, OverlappingShakesAcrossAMoveLeaveTheCameraWhereItWasPut) {
  Object& object = Stage::Instance().Root().AddChild("Camera");
  object.Add<Camera>();
  MainCameraView& camera = object.Add<MainCameraView>();
  const Vec3 place(3, 4, -20);

  camera.Shake(0.3F, 0.05F);
  RunFrames(4);
  // The second shake starts while the first still runs, so it must not take the shaken position
  // for the resting one.
  camera.Shake(0.3F, 0.05F);
  camera.MoveTo(place);
  RunFrames(4);
  EXPECT_NE(object.Position(), place);
  EXPECT_LT(glm::distance(object.Position(), place), 0.1F);

  Wait(0.5F);
  // The comparison is exact: no remainder of either shake may stay in the position.
  EXPECT_EQ(object.Position(), place);
}

}  // namespace
}  // namespace tessaro
