#pragma once

#include <functional>
#include <memory>

#include "engine/tween/animation.h"

namespace tessaro {

/// A handle of a playing animation. Letting go of it leaves the animation playing; assigning to it kills the one it
/// held. Every operation on an empty or finished handle does nothing.
class Tween {
 public:
  Tween() = default;
  Tween(const Tween&) = default;
  Tween& operator=(const Tween& other);

  /// Hands `animation` to the `Tweener`.
  explicit Tween(const std::shared_ptr<Animation>& animation);

  /// The default is `Ease::OutQuad`.
  Tween& SetEase(Ease ease);
  Tween& SetEase(Curve curve);
  Tween& SetDelay(float seconds);
  /// `count` may be `kForever`.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Runs when the delay is over, just before the start value is taken.
  Tween& OnStart(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  bool IsActive() const;

  /// With `complete`, first jumps to the end and runs the callbacks that were still to come.
  void Kill(bool complete = false);

  /// Shows the state at `seconds`, held within the tween's length, and stays there without completing.
  void GoToAndPause(float seconds);

 private:
  friend class Sequence;
  std::weak_ptr<Animation> _animation;
};

/// Gives `show` the eased progress from 0 to 1 in every frame, after calling `begin` once.
Tween TweenProgress(const Mortal& owner, float seconds, std::function<void()> begin, std::function<void(float)> show);

/// Moves a property from what `get` says when the tween begins to play, to `to`. `T` is a float, vector or colour.
template <class T, class Get, class Set>
Tween TweenProperty(const Mortal& owner, Get get, Set set, T to, float seconds) {
  const auto from = std::make_shared<T>();
  return TweenProgress(
      owner, seconds, [from, get] { *from = get(); },
      [from, to, set](float progress) {
        if constexpr (requires { Lerp(to, to, progress); }) {
          set(Lerp(*from, to, progress));
        } else {
          set(*from * (1 - progress) + to * progress);
        }
      });
}

/// Gives `show` a value that runs from `from` to `to`.
Tween TweenValue(const Mortal& owner, float from, float to, float seconds, std::function<void(float)> show);

/// Calls `callback` after `seconds`, unless `owner` is gone by then.
Tween DelayedCall(const Mortal& owner, float seconds, std::function<void()> callback);

}  // namespace tessaro
