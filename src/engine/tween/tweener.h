#pragma once

#include <memory>
#include <vector>

#include "engine/core/run_instance.h"
#include "engine/tween/animation.h"

namespace tessaro {

/// Plays the run's tweens, sequences and delayed calls, in the order in which they were made.
class Tweener : public RunInstance<Tweener> {
 public:
  /// What a callback starts during an update first moves in the next one.
  void Update(float seconds);

  /// A sequence counts as one.
  int LiveCount() const;

  void Add(std::shared_ptr<Animation> animation) { _animations.push_back(std::move(animation)); }

 private:
  std::vector<std::shared_ptr<Animation>> _animations;
};

}  // namespace tessaro
