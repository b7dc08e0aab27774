/*
 * Steps a Tweener by hand at 60 frames a second and checks the values and callbacks that come out.
 * Tweens write to one shared float, and callbacks add letters to one string, so the string shows
 * which of them ran and in what order. Most expected values are simple proportions because MoveTo
 * uses a linear ease. The sequence tests build on the same pieces and add looping, killing and
 * scrubbing.
 */
#include <gmock/gmock.h>

#include "engine/core/console.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweener.h"
#include "engine/tween/wobble.h"

namespace tessaro {
namespace {

struct Owner : Mortal {};

class TweenTest : public testing::Test {
 protected:
  // Rounds to whole frames, so 0.3 seconds are 18 updates even when the product comes out slightly
  // off.
  void Play(float seconds) {
    for (long frame = 0; frame < std::lround(seconds * 60); ++frame) _tweener.Update(1.0F / 60);
  }

  // Gives no start value: the tween reads _value through the getter when it starts, which several
  // tests rely on by setting _value beforehand.
  Tween MoveTo(float to, float seconds) {
    return TweenProperty(
               _owner, [this] { return _value; }, [this](float value) { _value = value; }, to, seconds)
        .SetEase(Ease::Linear);
  }

  std::function<void()> Note(char letter) {
    return [this, letter] { _notes += letter; };
  }

  Console _console;
  Tweener _tweener;
  Owner _owner;
  float _value = 0;
  std::string _notes;
};

constexpr float kClose = 1e-3F;

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  // Walks the enum by number, so an ease is covered only if its value is not above that of
  // InOutBounce.
  for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    for (int step = 0; step < 1000; ++step) {
      // A step of a thousandth may move the result by a hundredth at most, which allows a slope of
      // about ten but no jump.
      ASSERT_NEAR(Evaluate(ease, step / 1000.0F), Evaluate(ease, (step + 1) / 1000.0F), 0.01F) << index << " " << step;
    }
  }
  EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
  EXPECT_EQ(EaseFromName("outback"), std::nullopt);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.6F), 1);
}

TEST_F(TweenTest, EasesOutByDefaultAndEndsExactlyOnTime) {
  TweenValue(_owner, 0, 8, 1, [this](float value) { _value = value; }).OnComplete(Note('c'));
  Play(0.5F);
  // Half the time has covered three quarters of the way, as 1 - (1 - 0.5)² gives, and that is 6 of
  // 8.
  EXPECT_NEAR(_value, 6, kClose);
  Play(0.5F);
  EXPECT_EQ(_value, 8);
  EXPECT_EQ(_notes, "c");
  EXPECT_EQ(_tweener.LiveCount(), 0);
}

TEST_F(TweenTest, TakesItsStartValueWhenTheDelayIsOver) {
  MoveTo(20, 1).SetDelay(1).OnStart(Note('s'));
  Play(0.5F);
  // Changed while the delay still runs, so the tween must start from 10. After 1.5 seconds it is
  // halfway from 10 to 20, at 15.
  _value = 10;
  EXPECT_EQ(_notes, "");
  Play(1);
  EXPECT_NEAR(_value, 15, kClose);
  EXPECT_EQ(_notes, "s");
}

TEST_F(TweenTest, AssigningKillsTheTweenHeldEvenFromItsOwnCallback) {
  Tween tween = MoveTo(100, 1).OnComplete(Note('a'));
  // The assignment kills the first tween, so its a is not noted. The callback then replaces the
  // very tween that is calling it, and the new one must still run to 2 and note b.
  tween = MoveTo(1, 0.5F).OnComplete([&] { tween = MoveTo(2, 0.5F).OnComplete(Note('b')); });
  Play(2);
  EXPECT_EQ(_value, 2);
  EXPECT_EQ(_notes, "b");
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrTurnBackAndCanBeCompleted) {
  Tween tween = MoveTo(4, 1).SetLoops(kForever, LoopType::Yoyo);
  Play(1.25F);
  // One round up to 4 and a quarter of the way back gives 3.
  EXPECT_NEAR(_value, 3, kClose);

  _value = 0;
  tween = MoveTo(4, 1).SetLoops(kForever).OnComplete(Note('c'));
  Play(2.25F);
  EXPECT_NEAR(_value, 1, kClose);
  tween.Kill(true);
  // The first Kill(true) went to the end value and called OnComplete; a second one must not call
  // it again.
  tween.Kill(true);
  EXPECT_EQ(_value, 4);
  EXPECT_EQ(_notes, "c");
}

TEST_F(TweenTest, IsDroppedWithItsOwnerAndSurvivesAThrowingNeighbour) {
  auto shortLived = std::make_unique<Owner>();
  DelayedCall(_owner, 1, [&] { shortLived.reset(); });
  // Due in the same frame as the call that deletes its owner, which was created before it, so it
  // must be dropped although its time has come. Completing it by hand must not call it either.
  Tween orphan = DelayedCall(*shortLived, 1, Note('x'));
  DelayedCall(_owner, 1, [] { throw std::runtime_error("broken"); });
  // The step with the dead owner is skipped, yet the sequence belongs to a living one and goes on
  // to its callback.
  Sequence(_owner).Append(DelayedCall(*shortLived, 1, Note('y'))).AppendCallback(Note('a'));
  Play(1);
  orphan.Kill(true);
  EXPECT_EQ(_notes, "a");
  EXPECT_EQ(_console.ErrorCount(), 1);
}

TEST_F(TweenTest, SequencePlaysInTimeOrderHoweverItGetsToItsEnd) {
  // Small frames, one step longer than the whole sequence, and completion by Kill must all give
  // the same order of callbacks.
  const std::function<void(Tween&)> ways[] = {[&](Tween&) { Play(3); }, [&](Tween&) { _tweener.Update(3); },
                                              [](Tween& tween) { tween.Kill(true); }};
  for (const auto& reachTheEnd : ways) {
    _notes.clear();
    // The joined call starts together with the move at 0.3, so b comes at 1.3 and c at 1.8. The
    // callback inserted at 0.1 comes first although it is added late.
    Tween sequence = Sequence(_owner)
                         .AppendInterval(0.3F)
                         .Append(MoveTo(1, 1).OnComplete(Note('b')))
                         .Join(DelayedCall(_owner, 1.5F, Note('c')))
                         .Append(MoveTo(5, 1))
                         .AppendCallback(Note('d'))
                         .InsertCallback(0.1F, Note('a'))
                         .OnComplete(Note('e'));
    // Tweens taken into a sequence no longer count on their own.
    EXPECT_EQ(_tweener.LiveCount(), 1);
    reachTheEnd(sequence);
    EXPECT_EQ(_notes, "abcde");
    EXPECT_EQ(_value, 5);
  }
}

TEST_F(TweenTest, LoopingSequenceStartsEveryRoundFromItsFirstValues) {
  Sequence(_owner)
      .AppendInterval(1)
      .Append(MoveTo(2, 1))
      .Append(MoveTo(6, 1))
      .AppendCallback(Note('r'))
      .SetLoops(kForever);
  Play(3.5F);
  // A round lasts 3 seconds, so this is the pause of the second round, and the value is back at 0
  // instead of staying at 6.
  EXPECT_EQ(_value, 0);
  Play(2);
  // At 5.5 seconds the second round is 2.5 seconds old, halfway from 2 to 6.
  EXPECT_NEAR(_value, 4, kClose);
  Play(1);
  EXPECT_EQ(_notes, "rr");
}

TEST_F(TweenTest, SequenceCanBeKilledFromItsOwnCallback) {
  // The plain kill has to come first: it leaves _value at 0, while completing leaves it at 3.
  for (const bool complete : {false, true}) {
    _notes.clear();
    // Declared before it is assigned, so that the callback can capture the handle by reference and
    // find the finished sequence in it.
    Tween sequence;
    sequence = Sequence(_owner)
                   .AppendCallback(Note('a'))
                   .AppendCallback([&] { sequence.Kill(complete); })
                   .Append(MoveTo(3, 1).OnComplete(Note('b')))
                   .OnComplete(Note('c'));
    Play(2);
    EXPECT_EQ(_notes, complete ? "abc" : "a");
    EXPECT_EQ(_value, complete ? 3 : 0);
  }
}

TEST_F(TweenTest, GoToFollowsAFingerBothWaysAndHoldsAtTheEnds) {
  Tween drag = Sequence(_owner).Append(MoveTo(10, 1)).OnComplete(Note('c'));
  // Positions beyond the ends are held there: 1.5 gives 10 and -1 gives 0. Playing a second after
  // each shows that the tween stays paused, and reaching the end this way does not call
  // OnComplete.
  for (const auto& [position, value] : {std::pair{0.4F, 4.0F}, {1.5F, 10.0F}, {0.2F, 2.0F}, {-1.0F, 0.0F}}) {
    drag.GoToAndPause(position);
    Play(1);
    EXPECT_NEAR(_value, value, kClose);
  }
  EXPECT_EQ(_notes, "");
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthEndsAtRestAndFollowsItsSeed) {
  const auto shake = [this](std::uint32_t seed) {
    std::vector<Vec2> path;
    Shake(_owner, 0.3F, 2, seed, [&](Vec2 offset) { path.push_back(offset); });
    Play(0.3F);
    return path;
  };
  const std::vector<Vec2> path = shake(1);
  const float reach = glm::length(std::ranges::max(path, {}, [](Vec2 offset) { return glm::length(offset); }));
  // The upper bound is the strength of 2 with a little room for rounding; the lower one makes sure
  // that the shake really uses it.
  EXPECT_THAT(reach, testing::AllOf(testing::Gt(1.5F), testing::Le(2.001F)));
  EXPECT_EQ(path.back(), Vec2(0));
  EXPECT_EQ(shake(1), path);
  EXPECT_NE(shake(2), path);
}

}  // namespace
}  // namespace tessaro
