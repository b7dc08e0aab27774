/*
 * Checks the life of objects on the stage: the order of their steps, destruction in the middle of
 * an update, parenting, redrawing, scenes and cameras. A recorder appends the object's name and
 * the step to a list shared by the test, and TakeSteps empties that list between checks. Most
 * steps run while frames do, but creating, enabling and disabling happen at once when objects
 * change.
 */
#include <gmock/gmock.h>

#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "engine/stage_fixture.h"

namespace tessaro {
namespace {

using testing::ElementsAre;

class StepRecorder : public Behaviour {
 public:
  explicit StepRecorder(std::vector<std::string>& steps) : _steps(steps) {}

  std::function<void()> WhenUpdated = [] {};

 protected:
  void OnCreate() override { Record("create"); }
  void OnEnable() override { Record("enable"); }
  void OnStart() override { Record("start"); }
  void OnUpdate() override {
    // Runs before the step is recorded: what it causes comes earlier in the list, and if it
    // throws, no "update" is written.
    WhenUpdated();
    Record("update");
  }
  void OnDisable() override { Record("disable"); }
  void OnDestroy() override { Record("destroy"); }

 private:
  void Record(const std::string& step) { _steps.push_back(GetObject().Name() + " " + step); }

  std::vector<std::string>& _steps;
};

class StageTest : public StageFixture {
 protected:
  // Clearing disables and destroys the recorders, which still write to _steps. The list belongs to
  // this class and would be gone before the fixture's stage is.
  ~StageTest() override { _stage.Clear(); }

  std::vector<std::string> TakeSteps() { return std::exchange(_steps, {}); }

  std::vector<std::string> _steps;
};

TEST_F(StageTest, StepsWaitForTheWholeTemplateAndForTheObjectToBeActive) {
  Object* hidden = nullptr;
  Object& page = _stage.Instantiate("page", [&](Object& root) {
    root.Add<StepRecorder>(_steps);
    root.AddChild("child").Add<StepRecorder>(_steps);
    hidden = &root.AddChild("hidden");
    hidden->Add<StepRecorder>(_steps);
    hidden->SetActive(false);
    // Marks the end of the template, so that a step taken while it is still being built would show
    // up before it.
    _steps.emplace_back("built");
  });
  EXPECT_THAT(TakeSteps(), ElementsAre("built", "page create", "child create", "page enable", "child enable"));

  RunFrames();
  EXPECT_THAT(TakeSteps(), ElementsAre("page start", "child start", "page update", "child update"));

  page.SetActive(false);
  // Active in itself but under an inactive page, the object must not take a step yet.
  hidden->SetActive(true);
  RunFrames();
  EXPECT_THAT(TakeSteps(), ElementsAre("page disable", "child disable"));

  page.SetActive(true);
  RunFrames();
  // The hidden object is created only now that it is active for the first time, while the others
  // are enabled again without a second create or start.
  EXPECT_THAT(TakeSteps(), ElementsAre("hidden create", "page enable", "child enable", "hidden enable", "hidden start",
                                       "page update", "child update", "hidden update"));
}

TEST_F(StageTest, AnObjectMayDestroyItsParentInItsOwnUpdateAndAFailingStepStopsNoOther) {
  const int objectsBefore = _stage.ObjectCount();
  Object& parent = _stage.Root().AddChild("parent");
  // Must turn empty when the object is destroyed, which is checked below.
  const Ref<StepRecorder> child = parent.AddChild("child").Add<StepRecorder>(_steps);
  child->WhenUpdated = [&] { parent.Destroy(); };
  parent.Add<StepRecorder>(_steps);
  _stage.Root().AddChild("failing").Add<StepRecorder>(_steps).WhenUpdated = [] { throw std::runtime_error("oops"); };
  _stage.Root().AddChild("last").Add<StepRecorder>(_steps);
  // Gets the first steps out of the way, so that the list below holds a single frame of updates.
  _stage.RunStartSteps();
  TakeSteps();

  RunFrames();

  // Disabling goes from parent to child, destroying from child to parent. The child still finishes
  // its own update, so its recorder must last until then.
  EXPECT_THAT(TakeSteps(), ElementsAre("parent disable", "child disable", "child destroy", "parent destroy",
                                       "child update", "last update"));
  EXPECT_FALSE(child);
  EXPECT_EQ(_console.LastError(), "oops");
  // The parent and its child are gone; the failing object and the last one remain.
  EXPECT_EQ(_stage.ObjectCount(), objectsBefore + 2);
}

TEST_F(StageTest, ATileKeepsItsPlaceUnderATurnedPivotAndFollowsItBack) {
  Object& tile = _stage.Root().AddChild("tile");
  tile.SetPosition({3, 1, 0.5F});
  Object& pivot = _stage.Root().AddChild("pivot");
  pivot.SetPosition({1.5F, 0, 0.5F});
  // The tile is 1.5 to the right of the pivot. Under the half turn that becomes -1.5 locally, so
  // turning back puts it at 1.5 - 1.5 = 0.
  pivot.SetLocalRotation(FromEulerAngles({0, 180, 0}));

  tile.SetParent(pivot, Keep::WorldPose);
  EXPECT_LT(glm::distance(tile.Position(), Vec3(3, 1, 0.5F)), 1e-5F);
  pivot.SetLocalRotation(FromEulerAngles({0, 0, 0}));
  EXPECT_LT(glm::distance(tile.Position(), Vec3(0, 1, 0.5F)), 1e-5F);
}

TEST_F(StageTest, OnlyAChangeThatCanBeSeenAsksForAPicture) {
  Object& shown = _stage.Root().AddChild("shown");
  Object& hidden = _stage.Root().AddChild("hidden");
  hidden.SetActive(false);
  _stage.MarkDrawn();

  hidden.SetLocalScale(Vec3(2));
  // The scale is already 1, so this changes nothing that can be seen.
  shown.SetLocalScale(Vec3(1));
  RunFrames();
  EXPECT_FALSE(_stage.NeedsDrawing());
  shown.SetLocalScale(Vec3(2));
  EXPECT_TRUE(_stage.NeedsDrawing());
}

TEST_F(StageTest, ScenesLoadOneAFrameAndTheActiveOneTakesLooseObjects) {
  Scenes scenes({{"first", [](Object&) {}}, {"second", [](Object&) {}}});
  const SceneLoad& first = scenes.LoadAsync(0);
  const SceneLoad& second = scenes.LoadAsync(1);
  scenes.Update();
  // An update finishes one load only. The first reference is read after a second load was
  // requested, so it must stay valid.
  EXPECT_EQ(first.Progress(), 1);
  EXPECT_FALSE(second.IsDone());
  scenes.Update();
  scenes.SetActive(1);
  EXPECT_EQ(_stage.Instantiate("loose", [](Object&) {}).Parent()->Name(), "second");
}

TEST_F(StageTest, ACamerasRayPassesThroughWhatItShowsAtThatPixel) {
  Object& object = _stage.Root().AddChild("camera");
  object.SetPosition({1, 2, -20});
  Camera& camera = object.Add<Camera>();
  const Vec3 point(3, 5, 0.5F);
  for (const bool isOrthographic : {false, true}) {
    camera.SetOrthographic(isOrthographic);
    const Vec2 pixel = camera.WorldToScreen(point);
    EXPECT_TRUE(pixel.x > 250 && pixel.y > 500) << "right and up";
    const Ray ray = camera.ScreenToRay(pixel);
    // The camera stands at z = -20 and the point at 0.5, so 20.5 is the depth between them. The
    // direction must therefore advance by 1 in depth; a slanted one of length 1 would stop short.
    EXPECT_LT(glm::distance(ray.Origin + ray.Direction * 20.5F, point), 1e-3F);
  }
}

}  // namespace
}  // namespace tessaro
