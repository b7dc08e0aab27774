/*
 * Implements the handle through which callers set up and steer an animation, and the plain
 * animation behind most tweens. A handle refers to its animation weakly: each method locks it
 * first and does nothing when it is gone. Making a handle from a new animation registers it with
 * the Tweener, and the setters return the handle so that calls can be chained. The free functions
 * at the end are all built on TweenProgress.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/console.h"
#include "engine/tween/tweener.h"

namespace tessaro {
namespace {

// Turns seconds into eased progress for a callback. Both callbacks may be empty, which leaves a
// pure wait.
class ProgressAnimation final : public Animation {
 public:
  ProgressAnimation(const Mortal& owner, float seconds, std::function<void()> begin, std::function<void(float)> show)
      : Animation(owner), _seconds(std::max(seconds, 0.0F)), _begin(std::move(begin)), _show(std::move(show)) {}

 private:
  double RoundSeconds() const override { return _seconds; }

  void Begin() override {
    if (_begin) Console::Guard(_begin);
  }

  void Show(double seconds) override {
    // The end is 1 whatever the curve yields there. The comparison also keeps a length of zero out
    // of the division.
    ShowProgress(seconds < _seconds ? Easing(static_cast<float>(seconds / _seconds)) : 1);
  }

  // Bypasses the curve, so that the start is exactly 0.
  void ShowBeforeStart() override { ShowProgress(0); }

  void ShowProgress(float progress) {
    if (_show) Console::Guard([&] { _show(progress); });
  }

  double _seconds;
  std::function<void()> _begin;
  std::function<void(float)> _show;
};

}  // namespace

Tween::Tween(const std::shared_ptr<Animation>& animation) : _animation(animation) {
  Tweener::Instance().Add(animation);
}

Tween& Tween::operator=(const Tween& other) {
  // A handle stands for one running tween: giving it another kills the first. Assigning a handle
  // of the same animation leaves that running.
  if (_animation.lock() != other._animation.lock()) Kill();
  _animation = other._animation;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  return SetEase([ease](float time) { return Evaluate(ease, time); });
}

Tween& Tween::SetEase(Curve curve) {
  if (const auto animation = _animation.lock()) animation->Easing = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // A negative delay counts as none.
  if (const auto animation = _animation.lock()) animation->Delay = std::max(seconds, 0.0F);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (const auto animation = _animation.lock()) {
    // kForever makes it endless; a sequence refuses such a tween.
    animation->Loops = count;
    animation->Looping = type;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (const auto animation = _animation.lock()) animation->OnStart = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (const auto animation = _animation.lock()) animation->OnComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const {
  const auto animation = _animation.lock();
  return animation && animation->IsAlive();
}

void Tween::Kill(bool complete) {
  // The lock also keeps the animation in memory while its callbacks run.
  const auto animation = _animation.lock();
  if (!animation) return;
  // Must come before the kill, since Seek ignores a dead animation.
  if (complete) animation->Complete();
  animation->Kill();
}

void Tween::GoToAndPause(float seconds) {
  const auto animation = _animation.lock();
  if (!animation) return;
  // Paused before the seek, so that reaching the end neither kills the animation nor runs
  // OnComplete. The seconds include the delay: with a delay of 1, going to 3 shows the state 2
  // seconds into play.
  animation->IsPaused = true;
  animation->Seek(std::max(seconds, 0.0F));
}

Tween TweenProgress(const Mortal& owner, float seconds, std::function<void()> begin, std::function<void(float)> show) {
  return Tween(std::make_shared<ProgressAnimation>(owner, seconds, std::move(begin), std::move(show)));
}

// An ease that overshoots carries the value past `to`: from 0 to 10, a progress of 1.1 shows 11.
Tween TweenValue(const Mortal& owner, float from, float to, float seconds, std::function<void(float)> show) {
  return TweenProgress(owner, seconds, nullptr,
                       [from, to, show = std::move(show)](float progress) { show(std::lerp(from, to, progress)); });
}

// The wait is the length of an animation that shows nothing, and the callback is its completion.
// With zero seconds it completes at the first Seek that reaches its start.
Tween DelayedCall(const Mortal& owner, float seconds, std::function<void()> callback) {
  return TweenProgress(owner, seconds, nullptr, nullptr).OnComplete(std::move(callback));
}

}  // namespace tessaro
