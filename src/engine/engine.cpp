/*
 * Steps the parts in a fixed order: device and scenes first, then the stage between the two ends
 * of `_input`'s frame, with canvases laid out only after `DeleteDestroyed`. Preferences are
 * committed at the frame's end, on pausing and on quitting.
 */
#include "engine/engine.h"

namespace tessaro {

Engine::Engine(const EngineSettings& settings, std::unique_ptr<Device> device, std::vector<Scene> scenes)
    : _preferences(settings.DataFolder),
      _device(std::move(device)),
      _screen(settings.ScreenSize),
      _audio(settings.Audio),
      _scenes(std::move(scenes)) {}

// The behaviours' last steps may still use every part.
Engine::~Engine() { _stage.Clear(); }

void Engine::Update(float seconds) {
  _time.BeginFrame(seconds);
  Console::Guard([this] { _device->Update(); });
  Console::Guard([this] { _scenes.Update(); });
  _input.BeginFrame(seconds);
  _stage.RunStartSteps();
  _stage.RunUpdates();
  _tweener.Update(seconds);
  _audio.Update(seconds);
  _stage.DeleteDestroyed();
  _canvases.LayOut();
  _input.EndFrame();
}

void Engine::EndFrame() { _preferences.Commit(); }

void Engine::SetPaused(bool isPaused) {
  if (_isPaused == isPaused) return;
  _isPaused = isPaused;
  if (isPaused) _input.Cancel();
  _stage.NotifyPause(isPaused);
  _stage.Invalidate();
  _preferences.Commit();
}

void Engine::Quit() {
  // Does nothing when already paused, so the stage then gets only `NotifyQuit`.
  SetPaused(true);
  _stage.NotifyQuit();
  _preferences.Commit();
}

}  // namespace tessaro
