#pragma once

#include <functional>

#include "engine/core/lifetime.h"
#include "engine/tween/ease.h"

namespace tessaro {

enum class LoopType { Restart, Yoyo };

inline constexpr int kForever = -1;

/// Progress as a function of time, both from 0 to 1.
using Curve = std::function<float(float)>;

/// What a `Tween` is a handle of: something that plays along a clock, with its delay, loops and callbacks.
class Animation {
 public:
  explicit Animation(const Mortal& owner) : _owner(owner) {}
  virtual ~Animation() = default;

  Curve Easing = [](float time) { return Evaluate(Ease::OutQuad, time); };
  double Delay = 0;
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  std::function<void()> OnStart;
  std::function<void()> OnComplete;
  bool IsPaused = false;
  /// Set when a sequence drives the clock in place of the `Tweener`.
  bool IsInSequence = false;

  bool IsAlive() const { return !_isKilled && _owner.IsAlive(); }

  /// Delay and loops included.
  double TotalSeconds() const;

  void Advance(double seconds) { Seek(_clock + seconds); }

  /// Shows the state at `clock`, running the callbacks that are passed on the way forward.
  void Seek(double clock);

  /// Goes back to before the start, so that the callbacks will run again.
  void Rewind();

  /// Jumps to the end, which for an endless loop is the end of the current round.
  void Complete();

  void Kill() { _isKilled = true; }

 protected:
  /// Sums of frame times miss round numbers by a hair, which must not cost a frame.
  static constexpr double kTolerance = 1e-6;

  virtual double RoundSeconds() const = 0;

  /// Called once, when the delay first runs out.
  virtual void Begin() {}

  /// Shows the state `seconds` into a round.
  virtual void Show(double seconds) = 0;

  virtual void ShowBeforeStart() = 0;

 private:
  void Enter();
  void ShowRound(int round, double seconds);
  void Finish();

  Lifeline _owner;
  double _clock = 0;
  int _round = 0;
  bool _hasBegun = false;
  bool _isEntered = false;
  bool _isFinished = false;
  bool _isKilled = false;
};

}  // namespace tessaro
