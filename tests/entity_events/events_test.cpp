/*
 * Sends component changes through the event and cleanup systems and compares what listeners write
 * down, line by line. An Ear registers for every event it knows on one entity and appends to a
 * record that all ears of a test share, so the expected lists also fix the order between
 * listeners. Pass runs Execute, which delivers, and then Cleanup, which ends marked entities.
 * Through Then an Ear can change entities or listeners in the middle of a delivery.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "ecs/systems/system_errors.h"
#include "entity_events/features.h"
#include "entity_events/listeners.h"

namespace tessaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Heard = std::vector<std::string>;

/// Writes down what it hears, and may then do something.
class Ear : public IAnyMoneyListener,
            public IAnyCurrentLevelListener,
            public IAnyStartFlyingParticlesListener,
            public IAnyTutorialListener,
            public IAnyTutorialRemovedListener,
            public IAnyTutorialStepListener,
            public IFoldedListener,
            public IShapeListener,
            public ISelectedShapeListener,
            public ISelectedShapeRemovedListener,
            public IGameDestroyedListener {
 public:
  explicit Ear(Heard& heard, std::string name = "") : _heard(heard), _name(std::move(name)) {}

  void ListenOn(GameEntity entity) {
    entity.AddAnyMoneyListener(*this);
    entity.AddAnyCurrentLevelListener(*this);
    entity.AddAnyStartFlyingParticlesListener(*this);
    entity.AddAnyTutorialListener(*this);
    entity.AddAnyTutorialRemovedListener(*this);
    entity.AddAnyTutorialStepListener(*this);
    entity.AddFoldedListener(*this);
    entity.AddShapeListener(*this);
    entity.AddSelectedShapeListener(*this);
    entity.AddSelectedShapeRemovedListener(*this);
    entity.AddGameDestroyedListener(*this);
  }

  /// Runs after the next event only.
  std::function<void()> Then;

 private:
  void OnAnyMoney(GameEntity, int value) override { Hear(fmt::format("money {}", value)); }
  void OnAnyCurrentLevel(GameEntity, int value) override { Hear(fmt::format("level {}", value)); }
  void OnAnyStartFlyingParticles(GameEntity, Vec2, int amount) override { Hear(fmt::format("coins {}", amount)); }
  void OnAnyTutorial(GameEntity) override { Hear("tutorial"); }
  // The handle is false once its entity has ended, which tells a removed component from a whole
  // entity that is gone.
  void OnAnyTutorialRemoved(GameEntity entity) override { Hear(entity ? "tutorial off" : "tutorial gone"); }
  void OnAnyTutorialStep(GameEntity, int value) override { Hear(fmt::format("step {}", value)); }
  void OnFolded(GameEntity, bool success, int axis, int sign, int edge) override {
    Hear(fmt::format("folded {} {} {} {}", success, axis, sign, edge));
  }
  void OnShape(GameEntity, const CellSet& tiles) override { Hear(fmt::format("shape {}", tiles.size())); }
  void OnSelectedShape(GameEntity) override { Hear("selected"); }
  void OnSelectedShapeRemoved(GameEntity) override { Hear("deselected"); }
  void OnDestroyed(GameEntity entity) override { Hear(entity ? "destroyed" : "destroyed too early"); }

  void Hear(const std::string& event) {
    // Written before Then runs, so the event stands ahead of anything Then adds, and is kept even
    // when Then throws.
    _heard.push_back(_name + event);
    // Emptied before the call, so it runs once even if it throws.
    if (Then) std::exchange(Then, nullptr)();
  }

  Heard& _heard;
  std::string _name;
};

class EventsTest : public testing::Test {
 protected:
  EventsTest() {
    _pipeline.Add<GameEventSystems>(_contexts);
    _pipeline.Add<GameCleanupSystems>(_contexts);
  }

  // Hands over the record and leaves it empty, so each Pass returns only its own events.
  Heard Pass() {
    _pipeline.Execute();
    _pipeline.Cleanup();
    return std::exchange(_heard, {});
  }

  // Declared before the pipeline and therefore destroyed after it, so the systems go before the
  // contexts they were made with.
  Contexts _contexts;
  GameContext& _game = _contexts.game();
  Feature _pipeline;
  Heard _heard;
  Ear _ear{_heard};
  Ear _other{_heard, "other "};
  const GameEntity _first = _game.CreateEntity();
  const GameEntity _second = _game.CreateEntity();
};

TEST_F(EventsTest, ListenersHearOfTheStateAtDeliveryAndNotOfEachChange) {
  _ear.ListenOn(_first);
  // Three changes before one delivery are heard as one, with the last value.
  for (const int money : {1, 2, 3}) _game.ReplaceMoney(money);
  // Switched on and off before anyone is told: only the removal is heard, and by then the entity
  // has ended.
  _game.isTutorial(true);
  _game.isTutorial(false);
  EXPECT_THAT(Pass(), ElementsAre("money 3", "tutorial gone"));
  EXPECT_THAT(Pass(), IsEmpty());

  // Replacing a value by the same value still counts as a change.
  _game.ReplaceMoney(3);
  // Here the component comes and goes on an entity that lives on. It is present at delivery, so no
  // removal is heard.
  _second.isTutorial(true);
  _second.isTutorial(false);
  _second.isTutorial(true);
  EXPECT_THAT(Pass(), ElementsAre("money 3", "tutorial"));
}

TEST_F(EventsTest, EventsComeByPriorityThenByComponentName) {
  _game.isTutorial(true);
  // Uses up the event of the first tutorial before anyone listens.
  Pass();
  _ear.ListenOn(_first);

  _first.isDestroyed(true);
  _game.ReplaceTutorialStep(2);
  _game.isTutorial(false);
  // Switching off ended the old entity and switching on made another, so both the removal and the
  // new tutorial are heard.
  _game.isTutorial(true);
  _first.AddShape({{0, 0}, {1, 0}});
  _game.ReplaceMoney(5);
  _first.AddFolded(true, 1, -1, 4);
  _game.ReplaceCurrentLevel(1);

  // Destroyed comes last by its priority; by name it would stand between the level and the fold.
  EXPECT_THAT(Pass(), ElementsAre("level 1", "folded true 1 -1 4", "money 5", "shape 2", "tutorial gone", "tutorial",
                                  "step 2", "destroyed"));
  // Cleanup has ended the entity, but only after its listeners heard of it.
  EXPECT_FALSE(_first);
}

TEST_F(EventsTest, AnOwnEntityEventReachesOnlyThatEntitysListeners) {
  _ear.ListenOn(_first);
  _other.ListenOn(_second);
  _first.isSelectedShape(true);
  // Nobody listens on this entity, so its shape is heard by no one, unlike the events that reach
  // listeners on any entity.
  _game.CreateEntity().AddShape({});
  EXPECT_THAT(Pass(), ElementsAre("selected"));

  _first.isSelectedShape(false);
  _second.isSelectedShape(true);
  // The order is that of the systems, not of the changes: the deselection happened first and is
  // heard last.
  EXPECT_THAT(Pass(), ElementsAre("other selected", "deselected"));
}

TEST_F(EventsTest, ListenersAreCalledOnceForEachRegistrationInItsOrder) {
  _first.AddAnyMoneyListener(_ear);
  _first.AddAnyMoneyListener(_other);
  _first.AddAnyMoneyListener(_ear);
  _game.ReplaceMoney(1);
  EXPECT_THAT(Pass(), ElementsAre("money 1", "other money 1", "money 1"));

  // Takes away one registration, the earliest, so the ear is now called after the other one.
  _first.RemoveAnyMoneyListener(_ear);
  _game.ReplaceMoney(2);
  EXPECT_THAT(Pass(), ElementsAre("other money 2", "money 2"));

  _first.RemoveAnyMoneyListener(_ear);
  // With false the component stays although its last listener is gone. The next removal finds no
  // listener to take away but drops the empty component.
  _first.RemoveAnyMoneyListener(_other, false);
  EXPECT_TRUE(_first.hasAnyMoneyListener());
  _first.RemoveAnyMoneyListener(_other);
  EXPECT_FALSE(_first.hasAnyMoneyListener());
}

TEST_F(EventsTest, AListenersChangesAreHeardInThisPassOnlyByLaterSystems) {
  _ear.ListenOn(_first);
  _other.ListenOn(_second);
  // Runs while the money event is being delivered. The level system has had its turn, so that
  // change waits for the next pass, while the destroyed system is still to come.
  _ear.Then = [&] {
    _game.ReplaceMoney(2);
    _game.ReplaceMoney(3);
    _game.ReplaceCurrentLevel(7);
    _first.isDestroyed(true);
  };
  _game.ReplaceMoney(1);

  // The second listener still hears 1, although the money is 3 by the time it is called.
  EXPECT_THAT(Pass(), ElementsAre("money 1", "other money 1", "destroyed"));
  // Cleanup ended _first together with the registrations of _ear, so only the other one is left to
  // hear the rest.
  EXPECT_THAT(Pass(), ElementsAre("other level 7", "other money 3"));
}

TEST_F(EventsTest, AListenerThatRegistersDuringACallHearsFromTheNextChangedEntityOn) {
  _ear.ListenOn(_first);
  // Registers on the entity whose listeners are being called: too late for the first pair of
  // coins, in time for the second.
  _ear.Then = [&] { _other.ListenOn(_first); };
  _game.CreateEntity().AddStartFlyingParticles(Vec2(0), 1);
  _game.CreateEntity().AddStartFlyingParticles(Vec2(0), 2);

  EXPECT_THAT(Pass(), ElementsAre("coins 1", "coins 2", "other coins 2"));
  // The entities that carry the request last for one pass; Cleanup has ended them.
  EXPECT_FALSE(_game.hasStartFlyingParticles());
}

TEST_F(EventsTest, WhatIsGoneIsSkippedEvenInTheMiddleOfADelivery) {
  auto doomed = std::make_unique<Ear>(_heard, "doomed ");
  _ear.ListenOn(_first);
  doomed->ListenOn(_first);
  _other.ListenOn(_second);
  // Removes everyone still waiting for this event: the next listener on the same entity, the
  // entity with the other listener, and the money itself.
  _ear.Then = [&] {
    doomed.reset();
    _second.Destroy();
    _game.RemoveMoney();
  };
  _game.ReplaceMoney(1);

  EXPECT_THAT(Pass(), ElementsAre("money 1"));
}

TEST_F(EventsTest, AThrowingListenerKeepsNobodyElseFromHearing) {
  // Receives what a system reports while it lives and puts it in the same record, so the place of
  // the error can be checked too.
  const SystemErrorHandler handler([&](std::string_view error) { _heard.emplace_back(error); });
  _ear.ListenOn(_first);
  _other.ListenOn(_first);
  _ear.Then = [] { throw std::runtime_error("broken"); };
  _game.ReplaceMoney(1);

  EXPECT_THAT(Pass(), ElementsAre("money 1", "broken", "other money 1"));
  EXPECT_THAT(Pass(), IsEmpty());
}

TEST_F(EventsTest, CleanupEndsEveryMarkedEntityOnceAndNoOther) {
  AppContext& app = _contexts.app();
  // The fixture's pipeline cleans up the game context only.
  _pipeline.Add<AppCleanupSystems>(_contexts);
  app.isShowingAd(true);
  // Gives one entity two reasons to be cleaned up, and it must end only once.
  app.showingAdEntity().isDestroyed(true);
  app.showingAdEntity().isTapticSelectionFeedback(true);
  app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Light);
  app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Heavy);
  app.isAppRated(true);

  _pipeline.Execute();
  // Execute leaves marked entities alone; they end in Cleanup.
  EXPECT_TRUE(app.isShowingAd());
  _pipeline.Cleanup();
  // Only the entity that says the app is rated carries no mark and stays.
  EXPECT_EQ(app.count(), 1);
  EXPECT_TRUE(app.isAppRated());
}

TEST(ListenerEntity, EndsItsEntityAndIsSafeInAnyOrderOfTeardown) {
  // Declared before the contexts and therefore destroyed after them, so it must cope with an
  // entity whose context is already gone. The same holds for the systems in events.
  ListenerEntity<GameEntity> survivor;
  std::unique_ptr<Feature> events = std::make_unique<Feature>();
  Contexts contexts;
  events->Add<GameEventSystems>(contexts);
  {
    ListenerEntity<GameEntity> holder;
    const GameEntity replaced = holder.Create(contexts.game());
    // A second Create ends the entity made before it, so replaced turns false. The new one is
    // destroyed by hand, and the next Create must cope with that.
    holder.Create(contexts.game()).Destroy();
    EXPECT_FALSE(replaced);
    holder.Create(contexts.game());
  }
  // The holder ended its last entity when it went out of scope.
  EXPECT_EQ(contexts.game().count(), 0);
  survivor.Create(contexts.game());
}

}  // namespace
}  // namespace tessaro
