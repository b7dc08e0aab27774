/*
 * Plays child animations along the clock of one parent. The handle's methods work out a start time
 * and pass it to Timeline::Add, which sorts the child in and lengthens the round; from then on
 * each Show of the timeline moves the children's clocks. On a handle whose timeline is gone, the
 * methods do nothing.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace tessaro {

// An animation whose picture is the state of its children. It is also a Mortal, so that it can own
// the callbacks added to it.
class Sequence::Timeline final : public Animation, public Mortal {
 public:
  using Animation::Animation;
  using Animation::IsAlive;

  double RoundSeconds() const override { return _seconds; }
  double LastStart() const { return _lastStart; }
  // Adds empty time at the end, which the next Append starts after.
  void Extend(double seconds) { _seconds += std::max(seconds, 0.0); }

  void Add(double start, const std::shared_ptr<Animation>& child) {
    if (!child) return;
    if (child->Loops == kForever) throw std::logic_error("An endless tween cannot be part of a sequence");
    child->IsInSequence = true;
    // Sorted by start; children with equal starts keep the order in which they were added.
    _children.insert(std::ranges::upper_bound(_children, start, {}, &Child::Start), {start, child});
    _lastStart = start;
    // A child of 3 seconds at 2 makes the length 5; another of 2 seconds at 1 ends at 3 and leaves
    // it so.
    _seconds = std::max(_seconds, start + child->TotalSeconds());
  }

 private:
  struct Child {
    double Start;
    std::shared_ptr<Animation> Content;
  };

  void Show(double seconds) override {
    // Later children go back first, so that they don't overwrite what earlier ones show next.
    RewindAfter(seconds);
    // By index, since a callback may add a child.
    for (std::size_t index = 0; index < _children.size() && IsAlive(); ++index) {
      // A child that starts at 2 stands at 3 when the timeline is at 5. Before its start the clock
      // is negative, which Seek treats as a rewind.
      _children[index].Content->Seek(seconds - _children[index].Start);
    }
  }

  // -1 comes before every start from 0 upward.
  void ShowBeforeStart() override { RewindAfter(-1); }

  // Latest first, so that a property with several tweens ends on the earliest start value.
  void RewindAfter(double seconds) {
    for (const Child& child : std::views::reverse(_children)) {
      if (child.Start > seconds + kTolerance) child.Content->Rewind();
    }
  }

  std::vector<Child> _children;
  double _seconds = 0;
  double _lastStart = 0;
};

Sequence::Sequence(const Mortal& owner) : Tween(std::make_shared<Timeline>(owner)) {}

std::shared_ptr<Sequence::Timeline> Sequence::Lock() const {
  return std::static_pointer_cast<Timeline>(_animation.lock());
}

Sequence& Sequence::Append(const Tween& tween) {
  if (const auto timeline = Lock()) timeline->Add(timeline->RoundSeconds(), tween._animation.lock());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  // The start of the latest addition, by whichever method it came; 0 when there is none yet.
  if (const auto timeline = Lock()) timeline->Add(timeline->LastStart(), tween._animation.lock());
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (const auto timeline = Lock()) timeline->Add(atSeconds, tween._animation.lock());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (const auto timeline = Lock()) timeline->Extend(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  const auto timeline = Lock();
  // The call takes no time, so it marks the present end without moving it.
  return timeline ? Append(DelayedCall(*timeline, 0, std::move(callback))) : *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  const auto timeline = Lock();
  return timeline ? Insert(atSeconds, DelayedCall(*timeline, 0, std::move(callback))) : *this;
}

}  // namespace tessaro
