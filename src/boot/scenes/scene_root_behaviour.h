#pragma once

#include "engine/scene/object.h"

namespace tessaro {

/// Base of the behaviours that stand at the top of a scene's visible content.
class SceneRootBehaviour : public Behaviour {
 public:
  bool StartsHidden = false;

 protected:
  void OnCreate() override {
    if (StartsHidden) GetObject().SetActive(false);
  }
};

}  // namespace tessaro
