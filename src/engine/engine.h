#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/canvas/canvas.h"
#include "engine/core/console.h"
#include "engine/core/frame_time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweener.h"

namespace tessaro {

struct EngineSettings {
  std::filesystem::path DataFolder;
  Vec2Int ScreenSize{0};
  AudioMode Audio = AudioMode::None;
};

/// Owns the parts of the engine for one run and steps them. A frame is `Update`, then whatever drawing the host wants,
/// then `EndFrame`.
class Engine {
 public:
  Engine(const EngineSettings& settings, std::unique_ptr<Device> device, std::vector<Scene> scenes);
  ~Engine();

  void Update(float seconds);
  /// Saves the frame's preference writes, all or none.
  void EndFrame();

  /// No frames run while the game is in the background, so pausing saves at once.
  void SetPaused(bool isPaused);
  bool IsPaused() const { return _isPaused; }

  /// Pauses first, which is when the game saves.
  void Quit();

 private:
  Console _console;
  Preferences _preferences;
  std::unique_ptr<Device> _device;
  FrameTime _time;
  Screen _screen;
  AudioMixer _audio;
  Tweener _tweener;
  Canvases _canvases;
  Stage _stage;
  Scenes _scenes;
  Input _input;
  bool _isPaused = false;
};

}  // namespace tessaro
