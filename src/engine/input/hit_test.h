#pragma once

#include "engine/scene/object.h"

namespace tessaro {

/// The object under a screen point: on the canvases from the top down, or else in the world.
Object* HitTest(Vec2 pixel);

/// The behaviour as a `Handler`, if it is one and is running.
template <class Handler>
Handler* AsHandler(Behaviour& behaviour) {
  return behaviour.IsRunning() ? dynamic_cast<Handler*>(&behaviour) : nullptr;
}

/// The nearest object at or above `hit` that has a running `Handler`.
template <class Handler>
Object* FindReceiver(Object* hit) {
  for (Object* object = hit; object != nullptr; object = object->Parent()) {
    for (const std::unique_ptr<Behaviour>& behaviour : object->Behaviours()) {
      if (AsHandler<Handler>(*behaviour) != nullptr) return object;
    }
  }
  return nullptr;
}

}  // namespace tessaro
