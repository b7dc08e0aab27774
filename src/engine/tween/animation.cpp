/*
 * Turns a clock into rounds and callbacks, and leaves the picture itself to the subclass. Every
 * move of the clock goes through Seek, which rewinds before the delay is over, enters once it is,
 * and then shows either a running round or the end. User callbacks may kill the animation or its
 * owner, which is why IsAlive is asked again between steps.
 */
#include "engine/tween/animation.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/console.h"

namespace tessaro {
namespace {

// Takes a copy, since a callback may replace itself.
void Run(std::function<void()> callback) {
  if (callback) Console::Guard(callback);
}

}  // namespace

double Animation::TotalSeconds() const {
  // The delay counts once, not per round: a delay of 1 and two rounds of 3 seconds make 7.
  return Loops == kForever ? std::numeric_limits<double>::infinity() : Delay + Loops * RoundSeconds();
}

void Animation::Seek(double clock) {
  if (!IsAlive()) return;
  _clock = clock;
  if (clock + kTolerance < Delay) return Rewind();
  if (!_isEntered) Enter();

  const double length = RoundSeconds();
  if (clock + kTolerance >= TotalSeconds()) {
    if (_isFinished) return;
    // Shows the exact end before completing. A yoyo of two rounds thus ends where it began.
    ShowRound(Loops - 1, length);
    return Finish();
  }
  _isFinished = false;
  const double played = std::max(clock - Delay, 0.0);
  // An endless animation of no length gets here, and must not divide by zero.
  const int round = length > 0 ? static_cast<int>(played / length) : 0;
  ShowRound(round, played - round * length);
}

void Animation::Rewind() {
  if (!_isEntered || !IsAlive()) return;
  _isEntered = false;
  _isFinished = false;
  _round = 0;
  ShowBeforeStart();
}

void Animation::Complete() {
  // Gives an endless animation a finite total, so that the Seek below can reach it.
  if (Loops == kForever) Loops = _round + 1;
  // Finish does nothing while paused.
  IsPaused = false;
  Seek(TotalSeconds());
}

void Animation::Enter() {
  _isEntered = true;
  if (std::exchange(_hasBegun, true)) return;
  Run(OnStart);
  if (IsAlive()) Begin();
}

void Animation::ShowRound(int round, double seconds) {
  const bool isNewRound = std::exchange(_round, round) != round;
  // Plays the old round out and goes back to the start, so that a sequence finishes and rewinds
  // its children before the next round.
  if (isNewRound && Looping == LoopType::Restart) {
    if (IsAlive()) Show(RoundSeconds());
    if (IsAlive()) ShowBeforeStart();
  }
  const bool isBackward = Looping == LoopType::Yoyo && round % 2 == 1;
  if (IsAlive()) Show(isBackward ? RoundSeconds() - seconds : seconds);
}

void Animation::Finish() {
  if (!IsAlive() || IsPaused) return;
  _isFinished = true;
  // Killed before the callback runs, so that the callback finds it no longer active. In a sequence
  // it must stay alive to be rewound and played again.
  if (!IsInSequence) Kill();
  Run(OnComplete);
}

}  // namespace tessaro
