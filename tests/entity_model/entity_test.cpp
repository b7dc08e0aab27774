/*
 * Exercises entities and contexts directly, with no system running in between. A context creates
 * an entity and returns a handle; the tests then add, replace and remove components through the
 * handle, or through the context where the component is unique. The fixture is built anew for each
 * test, so counts and creation indices start from zero. Most tests make one change and then check
 * both what was refused and what was left untouched.
 */
#include <gmock/gmock.h>

#include "ecs/core/entity_error.h"
#include "entity_model/contexts.h"

namespace tessaro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

class EntityTest : public testing::Test {
 protected:
  // Must stay above the two references, because members are initialised in the order of their
  // declaration.
  Contexts _contexts;
  GameContext& _game = _contexts.game();
  AppContext& _app = _contexts.app();
};

// Checked while compiling: a context that gains or loses one of these components stops the build
// here.
static_assert(IDestroyedEntity<AppEntity> && IDestroyedEntity<GameEntity> && !IDestroyedEntity<InputEntity>);
static_assert(IDailyLevelEntity<GameEntity> && IDailyLevelEntity<InputEntity> && !IDailyLevelEntity<AppEntity>);

TEST_F(EntityTest, ComponentsAreNumberedByTheirClassNames) {
  std::vector<std::pair<std::string_view, std::size_t>> counts;
  for (const Context* context : _contexts.allContexts()) {
    counts.emplace_back(context->Info().Name, context->Info().ComponentNames.size());
  }
  using testing::Pair;
  EXPECT_THAT(counts, ElementsAre(Pair("App", 69), Pair("Audio", 21), Pair("Config", 10), Pair("Game", 91),
                                  Pair("GameState", 11), Pair("Input", 7)));
  // The order is that of the full class names, suffix included. "DailyLevelCompleteComponent"
  // sorts before "DailyLevelComponent", since after the shared "DailyLevelComp" comes "l" against
  // "o"; by the short names the two would change places.
  EXPECT_THAT(_game.Info().ComponentNames.subspan(34, 3), ElementsAre("DailyLevelComplete", "DailyLevel", "Destroyed"));
  // Each context numbers its components for itself: Destroyed is 32 here, but 34 + 2 = 36 in Game.
  EXPECT_EQ(AppComponentsLookup::Destroyed, 32);
  EXPECT_EQ(InputComponentsLookup::DailyLevel, 2);
}

TEST_F(EntityTest, MisuseThrowsAnErrorThatNamesContextAndComponentAndChangesNothing) {
  const GameEntity rich = _game.SetMoney(5);
  const GameEntity empty = _game.CreateEntity();
  const GameEntity destroyed = _game.CreateEntity();
  destroyed.Destroy();

  // Three ways to go wrong: a component that is already there or is missing, a handle whose entity
  // is destroyed, and a default handle that never had one.
  const std::function<void()> misuses[] = {
      [&] { rich.AddMoney(6); },
      [&] { empty.money(); },
      [&] { empty.RemoveMoney(); },
      [&] { destroyed.AddMoney(6); },
      [&] { destroyed.ReplaceMoney(6); },
      [&] { destroyed.money(); },
      [&] { GameEntity().ReplaceMoney(6); },
  };
  for (const auto& misuse : misuses) {
    EXPECT_THAT(misuse, ThrowsMessage<EntityError>(AllOf(HasSubstr("Game"), HasSubstr("Money"))));
  }
  EXPECT_THROW(destroyed.isPooled(true), EntityError);
  EXPECT_THROW(destroyed.Destroy(), EntityError);
  EXPECT_THROW(GameEntity().Destroy(), EntityError);
  // The money and the two living entities, rich and empty, show that no failed call left a partial
  // change.
  EXPECT_EQ(_game.money().Value, 5);
  EXPECT_EQ(_game.count(), 2);
}

TEST_F(EntityTest, AHandleNeverComesToMeanTheEntityThatTakesItsPlace) {
  const GameEntity old = _game.SetMoney(5);
  old.Destroy();
  const GameEntity recycled = _game.SetMoney(7);

  EXPECT_FALSE(old);
  // Asking whether a dead handle has a component answers false, whereas reading the component
  // throws.
  EXPECT_FALSE(old.hasMoney());
  EXPECT_NE(old, recycled);
  // A dead handle still knows its creation index: 0 for the old entity, 1 for the one after it.
  EXPECT_EQ(recycled.creationIndex(), old.creationIndex() + 1);

  _contexts.Reset();
  // Numbering starts over after a reset, so this entity has index 0 just as the first one had. The
  // old handles must stay dead all the same.
  EXPECT_EQ(_game.SetMoney(9).creationIndex(), 0);
  EXPECT_FALSE(old);
  EXPECT_FALSE(recycled);
}

TEST_F(EntityTest, AUniqueComponentLivesOnAnEntityOfItsOwn) {
  EXPECT_THAT([&] { _game.currentLevel(); }, ThrowsMessage<EntityError>(HasSubstr("CurrentLevel")));
  EXPECT_THAT([&] { _game.RemoveCurrentLevel(); }, ThrowsMessage<EntityError>(HasSubstr("CurrentLevel")));

  // With no holder yet, the replacement creates one; the next replacement keeps that entity, which
  // is why the old handle reads 4.
  _game.ReplaceCurrentLevel(3);
  const GameEntity holder = _game.currentLevelEntity();
  holder.isDailyLevel(true);
  _game.ReplaceCurrentLevel(4);
  EXPECT_EQ(holder.currentLevel().Value, 4);

  // Removal through the context destroys the whole holder, so the unrelated daily level flag goes
  // with it.
  _game.RemoveCurrentLevel();
  EXPECT_FALSE(_game.hasCurrentLevel());
  EXPECT_FALSE(holder.isDailyLevel());

  // With an argument this sets the flag. Setting it twice makes one entity, and clearing it twice
  // is harmless.
  _game.hasUnseenThemes(true);
  _game.hasUnseenThemes(true);
  EXPECT_EQ(_game.count(), 1);
  _game.hasUnseenThemes(false);
  _game.hasUnseenThemes(false);
  EXPECT_EQ(_game.count(), 0);
}

TEST_F(EntityTest, SettingAUniqueComponentTwiceExplainsItself) {
  _game.SetUndoCount(3);

  EXPECT_THAT([&] { _game.SetUndoCount(4); },
              ThrowsMessage<EntityError>(StrEq(
                  "Could not set UndoCount!\nGame already has an entity with UndoCountComponent!\nYou should check if "
                  "the context already has a undoCountEntity before setting it or use context.ReplaceUndoCount().")));
  EXPECT_EQ(_game.undoCount().Value, 3);
  EXPECT_EQ(_game.count(), 1);
}

TEST_F(EntityTest, SeveralHoldersOfAUniqueComponentAreLegalUntilTheContextIsAsked) {
  // Adding through an entity does not look for other holders; the context notices the second one
  // when it is asked for the single value.
  _game.CreateEntity().AddStartFlyingParticles(Vec2(0), 1);
  _game.CreateEntity().AddStartFlyingParticles(Vec2(0), 2);

  EXPECT_THAT([&] { _game.startFlyingParticles(); }, ThrowsMessage<EntityError>(HasSubstr("StartFlyingParticles")));
}

TEST_F(EntityTest, ReplaceMayBeHandedTheContainerThatItReplaces) {
  const GameEntity shape = _game.CreateEntity();
  _game.SetLevelSteps({});
  for (const FoldDirection direction : kFoldDirections) {
    // A reference into the component itself, so the replacement reads from the container it is
    // about to overwrite. Clearing the target before copying would lose the steps, and the final
    // size would fall short of one step per direction.
    std::vector<LevelStep>& steps = _game.levelSteps().Value;
    steps.push_back({shape, direction});
    _game.ReplaceLevelSteps(steps);
    _game.ReplaceLevelSteps(steps);
  }

  ASSERT_EQ(_game.levelSteps().Value.size(), kFoldDirections.size());
  EXPECT_EQ(_game.levelSteps().Value.back().Direction, kFoldDirections.back());
}

TEST_F(EntityTest, AnIndexFollowsItsKeyAndRefusesASecondHolder) {
  const AppEntity sea = _app.CreateEntity();
  const AppEntity other = _app.CreateEntity();
  sea.AddTheme("Sea", nullptr);
  // Replacing a key with itself must not collide with the entity's own entry in the index.
  sea.ReplaceTheme("Sea", nullptr);
  EXPECT_EQ(_app.GetEntityWithTheme("Sea"), sea);

  EXPECT_THAT([&] { other.AddTheme("Sea", nullptr); },
              ThrowsMessage<EntityError>(AllOf(HasSubstr("App"), HasSubstr("Theme"))));
  EXPECT_FALSE(other.hasTheme());

  // Moving to "Ocean" frees "Sea" for the other entity. The failed replacement below must then
  // leave both entries as they are.
  sea.ReplaceTheme("Ocean", nullptr);
  other.AddTheme("Sea", nullptr);
  EXPECT_THROW(other.ReplaceTheme("Ocean", nullptr), EntityError);
  EXPECT_EQ(_app.GetEntityWithTheme("Sea"), other);
  EXPECT_EQ(_app.GetEntityWithTheme("Ocean"), sea);

  sea.Destroy();
  other.RemoveTheme();
  // Destroying the entity and removing the component both clear the index, and a lookup without a
  // match returns a default handle.
  EXPECT_EQ(_app.GetEntityWithTheme("Ocean"), AppEntity());
  EXPECT_EQ(_app.GetEntityWithTheme("Sea"), AppEntity());
}

}  // namespace
}  // namespace tessaro
