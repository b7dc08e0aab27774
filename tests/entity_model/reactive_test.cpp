/*
 * Follows a change from an entity to the groups and reactive systems that watch it. A system
 * collects the entities whose changes match its triggers, and on its turn filters them and
 * executes for the rest. Nothing is executed at the moment of the change, so each test makes its
 * changes first and then gives the spies their turns.
 */
#include <gmock/gmock.h>

#include "ecs/systems/reactive_system.h"
#include "entity_model/contexts.h"

namespace tessaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Spy : public ReactiveSystem<GameEntity> {
 public:
  Spy(GameContext& game, std::initializer_list<Trigger<GameEntity>> triggers) : ReactiveSystem(game, triggers) {}

  /// Gives the system its turn, and returns what it executed for.
  std::vector<GameEntity> Turn() {
    // Emptied first, so that a turn without an execution does not return the entities of the turn
    // before.
    _seen.clear();
    Update();
    return _seen;
  }

  // Runs inside the execution, where a test can change entities or throw.
  std::function<void()> Action = [] {};

 private:
  bool Filter(GameEntity entity) const override { return !entity.isPooled(); }
  void Execute(const std::vector<GameEntity>& entities) override {
    _seen = entities;
    Action();
  }

  std::vector<GameEntity> _seen;
};

class ReactiveTest : public testing::Test {
 protected:
  Contexts _contexts;
  GameContext& _game = _contexts.game();
  // Created in the order a, b, c, which is the order that the groups are expected to keep.
  const GameEntity _a = _game.CreateEntity();
  const GameEntity _b = _game.CreateEntity();
  const GameEntity _c = _game.CreateEntity();
};

TEST_F(ReactiveTest, GroupsFollowChangesAndKeepCreationOrder) {
  // Given its shape before the group exists and before the others get theirs: the group must find
  // it, yet list it last.
  _c.AddShape({});
  const Group<GameEntity> live = _game.GetGroup(GameMatcher::Shape().NoneOf(GameMatcher::Destroyed()));
  const Group<GameEntity> moving =
      _game.GetGroup(GameMatcher::Shape().AnyOf(GameMatcher::Fold(), GameMatcher::Unfold()));
  _a.AddShape({});
  _b.AddShape({});
  _a.ReplaceShape({{0, 0}});
  EXPECT_THAT(live.GetEntities(), ElementsAre(_a, _b, _c));
  EXPECT_TRUE(moving.empty());

  _b.isDestroyed(true);
  _c.AddUnfold(FoldDirection::Up);
  EXPECT_THAT(live.GetEntities(), ElementsAre(_a, _c));
  EXPECT_EQ(moving.GetSingleEntity(), _c);
  // Asking again with an equal matcher gives an equal group.
  EXPECT_EQ(_game.GetGroup(GameMatcher::Shape().NoneOf(GameMatcher::Destroyed())), live);
}

TEST_F(ReactiveTest, CollectsEachEntityOnceInTheOrderOfItsFirstChangeAndFiltersLate) {
  Spy spy(_game, {GameMatcher::Fold().Added(), GameMatcher::Shape().Added()});
  _c.ReplaceFold(FoldDirection::Up);
  _a.AddShape({});
  _b.AddShape({});
  _c.AddShape({});
  // Already collected by now, but the filter looks at the entity as it is on the system's turn and
  // drops it.
  _b.isPooled(true);

  // The fold put c first, and its later shape neither moves nor repeats it.
  EXPECT_THAT(spy.Turn(), ElementsAre(_c, _a));
  EXPECT_THAT(spy.Turn(), IsEmpty());
}

TEST_F(ReactiveTest, AReplacementCountsAsARemovalAndAnAdditionButAnUnchangedFlagAsNothing) {
  // Set before the spies exist, so these first additions are not collected.
  _a.AddMoney(1);
  _b.isModal(true);
  Spy added(_game, {GameMatcher::Money().Added(), GameMatcher::Modal().Added()});
  Spy removed(_game, {GameMatcher::Money().Removed(), GameMatcher::Modal().Removed()});

  // Even the same value counts as a removal followed by an addition.
  _a.ReplaceMoney(1);
  _b.isModal(true);
  _c.isModal(false);

  EXPECT_THAT(added.Turn(), ElementsAre(_a));
  EXPECT_THAT(removed.Turn(), ElementsAre(_a));
}

TEST_F(ReactiveTest, ADestroyedEntityIsCollectedApartFromItsSuccessorAndJoinsNoGroupOnItsWayOut) {
  _a.AddShape({});
  _a.isDestroyed(true);
  Spy changed(_game, {GameMatcher::Shape().AddedOrRemoved()});
  Spy becameLive(_game, {GameMatcher::Shape().NoneOf(GameMatcher::Destroyed()).Added()});

  // If the Destroyed flag were taken off before the shape, the dying entity would match the second
  // trigger for a moment and be collected as live.
  _a.Destroy();
  const GameEntity successor = _game.CreateEntity();
  successor.AddShape({});

  EXPECT_THAT(changed.Turn(), ElementsAre(_a, successor));
  EXPECT_THAT(becameLive.Turn(), ElementsAre(successor));
}

TEST_F(ReactiveTest, ASystemsOwnChangesWaitForItsNextTurnEvenWhenItThrows) {
  Spy spy(_game, {GameMatcher::Modal().Added()});
  spy.Action = [&] {
    _b.isModal(true);
    throw std::runtime_error("broken");
  };
  _a.isModal(true);
  EXPECT_THROW(spy.Turn(), std::runtime_error);

  spy.Action = [] {};
  // The failed turn used up a, which does not come back; b was flagged during that turn and waited
  // for this one.
  EXPECT_THAT(spy.Turn(), ElementsAre(_b));
}

}  // namespace
}  // namespace tessaro
