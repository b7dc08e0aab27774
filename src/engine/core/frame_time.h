#pragma once

#include "engine/core/run_instance.h"

namespace tessaro {

/// How long the current frame lasts, and how many frames a second the game wants.
class FrameTime : public RunInstance<FrameTime> {
 public:
  void BeginFrame(float seconds) { _unscaledDeltaTime = seconds; }

  float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  float DeltaTime() const { return _unscaledDeltaTime * _timeScale; }

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }

  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

 private:
  float _unscaledDeltaTime = 0;
  float _timeScale = 1;
  int _targetFrameRate = 60;
};

}  // namespace tessaro
