#pragma once

#include "engine/tween/tween.h"

namespace tessaro {

/// A tween made of other tweens on one time line. It plays from the moment it is made, and takes over each tween that
/// it is given, whose delay, loops and callbacks must be set by then and still hold.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Mortal& owner);

  /// Plays `tween` after everything so far.
  Sequence& Append(const Tween& tween);
  /// Plays `tween` together with the one that was added last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  class Timeline;
  std::shared_ptr<Timeline> Lock() const;
};

}  // namespace tessaro
