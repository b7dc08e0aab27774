#pragma once

#include "engine/scene/behaviour.h"

namespace tessaro {

/// A looping effect that draws the eye, and runs while the behaviour is enabled.
class UiAnimation : public Behaviour {
 public:
  void SetStartOnEnable(bool starts) { _startOnEnable = starts; }

  virtual void StartAnimation() = 0;
  virtual void StopAnimation() = 0;

 protected:
  void OnEnable() override {
    if (_startOnEnable) StartAnimation();
  }
  void OnDisable() override { StopAnimation(); }

 private:
  bool _startOnEnable = true;
};

}  // namespace tessaro
