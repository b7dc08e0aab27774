/*
 * Builds the object trees of the two scenes: controllers, roots, camera, canvases and, in a
 * development build, the debug tools. `CreateScenes` only returns the builders; the objects come
 * into being when a scene is loaded. Each builder adds its controller first and hands it the
 * camera or canvas once that exists.
 */
#include "boot/scenes/scene_templates.h"

#include "app/camera/main_camera_view.h"
#include "app/config/game_assets.h"
#include "boot/controllers/app_controller_behaviour.h"
#include "boot/controllers/game_controller_behaviour.h"
#include "boot/debug/cheats_controller.h"
#include "boot/debug/debug_panel.h"
#include "boot/scenes/app_scene_root.h"
#include "boot/scenes/game_scene_root.h"
#include "engine/device/device.h"
#include "progression/money/flying_money_view.h"
#include "puzzle/board/level_complete_particles.h"
#include "puzzle/board/level_complete_view.h"
#include "puzzle/board/unfold_selected_shape_controller.h"
#include "puzzle/flow/level_transition_view.h"
#include "puzzle/tutorial/tutorial_view.h"
#include "ui/templates/canvas_frame.h"
#include "ui/templates/layout_builders.h"

namespace tessaro {

namespace {

constexpr int kGameCanvasOrder = 0;
// The debug panel uses this number as well, so between it and the application's canvas the order
// of opening decides.
constexpr int kAppCanvasOrder = 1;
constexpr Vec3 kFirstCameraPosition(0, 0, -20);

void BuildAppScene(Object& scene, const GameAssets& config, ITimeProvider& timeProvider, unsigned seed) {
  // It comes first, so that its start step has set the game up before any other runs.
  auto& controller = scene.AddChild("AppController").Add<AppControllerBehaviour>(config, timeProvider, seed);
  scene.AddChild("AppSceneRoot").Add<AppSceneRoot>();

  Object& camera = scene.AddChild("MainCamera");
  camera.SetPosition(kFirstCameraPosition);
  camera.Add<Camera>();
  // The controller keeps plain pointers to objects of its own scene, filled in here because it was
  // created before them.
  controller.MainCamera = &camera.Add<MainCameraView>();

  Object& canvas = scene.AddChild("AppCanvas");
  canvas.SetActive(false);
  controller.AppCanvas = &BuildCanvasFrame(canvas, kAppCanvasOrder, config.Game.ReferenceResolution);
  // After the content, so that coins fly over every page.
  Overlay(canvas.AddChild("Coins").Add<FlyingMoneyView>().GetObject());

  // Read when the scene is built, so the device must be set up before the scene is loaded.
  if (Device::Instance().IsDevelopmentBuild()) {
    // Opened later than the application's canvas, it lies over that and under the ads.
    scene.AddChild("DebugPanel").Add<DebugPanel>(kAppCanvasOrder, config.Game.ReferenceResolution);
    scene.AddChild("Cheats").Add<CheatsController>();
  }
}

void BuildGameScene(Object& scene, const GameAssets& config) {
  auto& controller = scene.AddChild("GameController").Add<GameControllerBehaviour>(config.Level, config.Audio);
  Object& root = scene.AddChild("GameSceneRoot");
  // `OnCreate` reads the flag once, so it has to be set before that runs. Setting it later would
  // leave the root visible.
  root.Add<GameSceneRoot>().StartsHidden = true;

  // These hang under the root, as the game canvas does, so hiding or showing the root takes them
  // all along.
  root.Instantiate("Table", UnfoldSelectedShapeController::Build);
  root.Instantiate("Wave", LevelCompleteView::Build);
  root.Instantiate("Confetti", LevelCompleteParticles::Build);
  root.Instantiate("Tutorial", TutorialView::Build);

  EngineView& canvas = BuildCanvasFrame(root.AddChild("GameCanvas"), kGameCanvasOrder, config.Game.ReferenceResolution);
  canvas.GetObject().Instantiate("LevelTransition", LevelTransitionView::Build);
  controller.GameCanvas = &canvas;
}

}  // namespace

// The position in the list is the build index, so "App" must stay first to match `kAppSceneIndex`.
// The builders hold `config` and `timeProvider` by reference and the seed by value, so the first
// two must live as long as the scenes can be loaded.
std::vector<Scene> CreateScenes(const GameAssets& config, ITimeProvider& timeProvider, unsigned seed) {
  return {
      {"App", [&config, &timeProvider, seed](Object& scene) { BuildAppScene(scene, config, timeProvider, seed); }},
      {"Game", [&config](Object& scene) { BuildGameScene(scene, config); }},
  };
}

}  // namespace tessaro
