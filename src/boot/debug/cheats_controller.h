#pragma once

#include "engine/scene/behaviour.h"

namespace tessaro {

/// Steps through the levels with the mouse wheel or the arrow keys.
class CheatsController : public Behaviour {
 private:
  void OnUpdate() override;
};

}  // namespace tessaro
