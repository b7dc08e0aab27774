/*
 * Advances each playing animation by the given seconds, then drops those that have died or been
 * taken into a sequence.
 */
#include "engine/tween/tweener.h"

#include <algorithm>

namespace tessaro {
namespace {

bool IsLive(const std::shared_ptr<Animation>& animation) { return animation->IsAlive() && !animation->IsInSequence; }

}  // namespace

void Tweener::Update(float seconds) {
  // By index, since callbacks add to the list.
  for (std::size_t index = 0, count = _animations.size(); index < count; ++index) {
    // Refers to the animation itself, not to its slot, so it stays valid when a callback's `Add`
    // makes the vector reallocate.
    Animation& animation = *_animations[index];
    if (!animation.IsInSequence && !animation.IsPaused) animation.Advance(seconds);
  }
  std::erase_if(_animations, std::not_fn(IsLive));
}

int Tweener::LiveCount() const { return static_cast<int>(std::ranges::count_if(_animations, IsLive)); }

}  // namespace tessaro
