#pragma once

#include "engine/scene/behaviour.h"

namespace tessaro {

/// Fades an object together with all below it.
class CanvasGroup : public Behaviour {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { SetAndInvalidate(_alpha, alpha); }

  /// When off, touches pass through the whole group.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

 private:
  float _alpha = 1;
  bool _blocksRaycasts = true;
};

}  // namespace tessaro
