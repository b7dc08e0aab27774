/*
 * Fires confetti in the colours of the current theme when a level is completed. `Build` sets up
 * two mirrored cannons under one root, and `OnCreate` listens for the completion. That event
 * schedules `Play` and `Stop` against the popup's delay. `Play` first moves the root to the
 * camera, so the cannons' local positions are offsets from it.
 */
#include "puzzle/board/level_complete_particles.h"

#include "app/assets/assets.h"
#include "app/camera/main_camera_view.h"
#include "app/config/theme/theme_config.h"
#include "app/config/view_config.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace tessaro {

namespace {

constexpr float kPlaySeconds = 0.8F;
constexpr int kOpeningBurst = 36;

// The confetti keeps this distance from the camera, and so its size, whatever the board. The screen is then about ten
// units high.
constexpr float kDistance = 19;
constexpr Vec2 kMuzzle{3.2F, -2.6F};

/// `side` is -1 for the left cannon and +1 for the right.
ParticleStyle ConfettiStyle(float side) {
  // The cannons aim evenly about 90 degrees: the left one at 66, spread from 49 to 83, and the
  // right one at 114, spread from 97 to 131.
  const float aim = 90 + side * 24;
  return {.Shape = Assets::Load<Sprite>("confetti"),
          .Size = {0.16F, 0.28F},
          .Seconds = {1.5F, 2.2F},
          .Area = Vec2(0.3F),
          .Degrees = {aim - 17, aim + 17},
          .Speed = {9, 23},
          .Gravity = 7,
          .Drag = 2.4F,
          .Spin = 1,
          .Tumble = 2,
          .PerSecond = 40};
}

}  // namespace

void LevelCompleteParticles::Build(Object& root) {
  auto& view = root.Add<LevelCompleteParticles>();
  for (const float side : {-1.0F, 1.0F}) {
    Object& cannon = root.AddChild("Cannon");
    cannon.SetLocalPosition({side * kMuzzle.x, kMuzzle.y, kDistance});
    view._particleSystems.push_back(&cannon.Add<ParticleEmitter>(ConfettiStyle(side)));
  }
}

void LevelCompleteParticles::OnCreate() {
  _listener.Create(Contexts::sharedInstance().game()).AddAnyLevelCompleteListener(*this);
}

void LevelCompleteParticles::OnAnyLevelComplete(GameEntity /*entity*/) {
  const float popupDelay = Contexts::sharedInstance().config().view().LevelCompleteDelay;
  // Counted back from the popup: with a delay of 2 seconds the confetti starts at 1.2 and stops at
  // 2.
  DelayedCall(*this, popupDelay - kPlaySeconds, [this] { Play(); });
  DelayedCall(*this, popupDelay, [this] { Stop(); });
}

void LevelCompleteParticles::Play() {
  Contexts& contexts = Contexts::sharedInstance();
  // The camera's place depends on the board it was fitted to, so it is read at each play and not
  // once in `Build`.
  GetObject().SetPosition(contexts.app().mainCamera().Value->GetObject().Position());

  std::vector<Color> colors;
  for (const TileThemeConfig& tile : contexts.config().theme().Tiles) colors.push_back(tile.Color);
  for (ParticleEmitter* emitter : _particleSystems) {
    emitter->SetColors(colors);
    // Each cannon throws 36 pieces at once and then 40 a second, which makes about 32 more in the
    // 0.8 seconds before `Stop`.
    emitter->Emit(kOpeningBurst);
    emitter->Play();
  }
}

void LevelCompleteParticles::Stop() {
  for (ParticleEmitter* emitter : _particleSystems) emitter->Stop();
}

}  // namespace tessaro
