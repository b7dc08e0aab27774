/*
 * Follows a view from the entity that asks for it to the object on the stage and back. `Open` and
 * `Close` each change an entity and run one frame, in which the systems build, hide or destroy the
 * object. The tests cover plain views, pooled ones and names that give no view; the last one tests
 * the pool by itself, without an engine.
 */
#include "app/shell_fixture.h"
#include "app/views/add_view_from_resources_system.h"
#include "app/views/custom_object_pool.h"
#include "app/views/view_game_context_extension.h"
#include "app/views/view_templates.h"
#include "ecs/support/logger.h"
#include "ecs/systems/system_errors.h"

namespace tessaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ViewsTest : public ShellFixture {
 protected:
  ViewsTest() { AddSystems<AddViewFromResourcesSystem, GameEventSystems, GameCleanupSystems>(); }

  GameEntity Open(const std::string& name, bool isPooled) {
    const GameEntity entity = ViewGameContextExtension::CreateGameScreen(Game(), name, isPooled);
    RunFrames();
    return entity;
  }

  void Close(GameEntity entity) {
    entity.isDestroyed(true);
    RunFrames();
  }

  static Object& ObjectOf(GameEntity entity) { return entity.view().Value->GetObject(); }

  // "Page" builds a proper view, while "Blank" leaves its object without one, which is the second
  // way to fail.
  ViewTemplates _templates{{{"Page", [](Object& root) { root.Add<EngineView>(); }}, {"Blank", [](Object&) {}}}};
};

TEST_F(ViewsTest, AViewIsBuiltUnderItsParentAndGoesWithItsEntity) {
  const GameEntity board = Game().CreateEntity();
  // This entity has only an asset, so its view goes to the default parent; a screen goes under the
  // canvas. Both are built in the frame that `Open` runs.
  board.AddAsset("Page");
  const GameEntity page = Open("Page", false);
  // The reference turns empty when the object is destroyed, so it can be asked after the view has
  // closed.
  const Ref<Object> object = ObjectOf(page);

  EXPECT_EQ(ObjectOf(board).Parent(), &Stage::Instance().DefaultParent());
  EXPECT_EQ(object->Parent(), &ObjectOf(Game().gameCanvasEntity()));
  EXPECT_EQ(object->Get<EngineView>()->LinkedEntity(), page);

  Close(page);
  EXPECT_FALSE(object);
  EXPECT_FALSE(page);
}

TEST_F(ViewsTest, APooledViewIsHiddenAndComesBackOnTopForAnotherEntity) {
  const GameEntity first = Open("Page", true);
  const GameEntity second = Open("Page", true);
  const Ref<Object> object = ObjectOf(first);
  // The first view is still in use, so the pool has nothing to lend and a second object is built.
  EXPECT_NE(object.Get(), &ObjectOf(second));

  Close(first);
  // An assertion, because the lines below would otherwise use an object that is gone.
  ASSERT_TRUE(object);
  EXPECT_FALSE(object->IsActive());

  const GameEntity third = Open("Page", true);
  EXPECT_EQ(&ObjectOf(third), object.Get());
  EXPECT_TRUE(object->IsActive());
  // The reused object was the older sibling and has to move past the second to be drawn above it.
  EXPECT_GT(object->SiblingIndex(), ObjectOf(second).SiblingIndex());
  EXPECT_EQ(object->Get<EngineView>()->LinkedEntity(), third);
}

TEST_F(ViewsTest, ANameWithoutAViewIsReportedAndHoldsUpNoOther) {
  std::vector<std::string> errors;
  const SystemErrorHandler handler([&](std::string_view error) { errors.emplace_back(error); });
  std::vector<std::string> log;
  const LogAppender appender([&](std::string_view line) { log.emplace_back(line); });
  const int objectsBefore = Stage::Instance().ObjectCount();
  const GameEntity missing = ViewGameContextExtension::CreateGamePopup(Game(), "Missing", true);
  ViewGameContextExtension::CreateGamePopup(Game(), "Blank", false);

  EXPECT_TRUE(Open("Page", false).hasView());
  EXPECT_FALSE(missing.hasView());
  // Each failure is reported once, in the order of the requests, and the page behind them still
  // opens.
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Missing"), HasSubstr("Blank")));
  EXPECT_THAT(log, testing::Contains(testing::EndsWith("AssetCache: Loaded Missing but was null")));
  // Only the page adds an object; the one begun for "Blank" must not stay behind.
  EXPECT_EQ(Stage::Instance().ObjectCount(), objectsBefore + 1);
}

TEST(CustomObjectPool, TakesEverythingBackOnceAndHandsItOutInTheSameOrder) {
  std::array<bool, 3> isShown{};
  std::size_t made = 0;
  // `at` throws if the pool makes a fourth item, so needless construction fails the test.
  CustomObjectPool<bool> pool([&]() -> bool& { return isShown.at(made++); },
                              [](bool& item, bool isTaken) { item = isTaken; });

  pool.Get();
  bool& second = pool.Get();
  pool.Push(second);
  // The repeated return has to be ignored, or one item could later be lent to two users.
  pool.Push(second);
  EXPECT_THAT(isShown, ElementsAre(true, false, false));
  pool.PushAll();
  EXPECT_THAT(isShown, ElementsAre(false, false, false));

  // The second item came back before the first, yet the order of creation holds. The third is made
  // only now.
  for (const bool& item : isShown) EXPECT_EQ(&pool.Get(), &item);
}

}  // namespace
}  // namespace tessaro
