/*
 * Sends touches, wheel turns and keys through the stage and checks who receives them. Recorders
 * write down the pointer calls they get, and lists and scrollbars are judged by their scroll
 * position. Touches are given in pixels on a screen of 500 by 1000, while sizes are in canvas
 * units, two to a pixel.
 */
#include "engine/canvas/clip_area.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/scrollbar.h"
#include "engine/input/hit_box.h"
#include "engine/stage_fixture.h"

namespace tessaro {
namespace {

class TouchRecorder : public Behaviour, public IPointerHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { _calls += "down "; }
  void OnPointerUp(const PointerEvent&) override { _calls += "up "; }
  void OnPointerClick(const PointerEvent&) override { _calls += "click "; }
  void OnPointerLeave(const PointerEvent&) override { _calls += "leave "; }

  // Empties the record, so each check sees only the calls since the one before.
  std::string TakeCalls() { return std::exchange(_calls, {}); }

 private:
  std::string _calls;
};

class InputTest : public StageFixture {
 protected:
  /// 100 pixels a side.
  static TouchRecorder& AddButton(Object& parent, Vec2 anchor = {0.5F, 0.5F}) {
    Object& button = parent.AddChild("button");
    button.Rect().Pin(anchor, {200, 200});
    Object& face = button.AddChild("face");
    face.Rect().Stretch();
    // The touch area sits on the child and the recorder on its parent, so events must find their
    // way up from the object that was hit.
    face.Add<TouchArea>();
    return button.Add<TouchRecorder>();
  }

  /// The lower half of the screen, with content three times as tall.
  ScrollRect& AddList() {
    Object& list = AddCanvas().AddChild("list");
    list.Rect().SetAnchors({0, 0}, {1, 0.5F});
    list.Add<TouchArea>();
    list.Add<ClipArea>();
    Object& content = list.AddChild("content");
    content.Rect().SetSizeDelta({0, 3000});
    return list.Add<ScrollRect>(content);
  }
};

TEST_F(InputTest, OnlyAPressAndReleaseOnTheSameButtonIsAClick) {
  TouchRecorder& button = AddButton(AddCanvas());
  Touch({{250, 500}, {290, 540}});
  EXPECT_EQ(button.TakeCalls(), "down up click ");
  // The button spans 200 to 300 across, so 310 is outside. It still hears of the release, but gets
  // no click.
  Touch({{250, 500}, {310, 500}});
  EXPECT_EQ(button.TakeCalls(), "down leave up ");
  Touch({{310, 500}, {250, 500}});
  EXPECT_EQ(button.TakeCalls(), "");
}

TEST_F(InputTest, TheUpperCanvasComesFirstAndTheBoardLast) {
  Object& camera = _stage.Root().AddChild("camera");
  camera.SetPosition({0, 0, -10});
  camera.Add<Camera>();
  Object& board = _stage.Root().AddChild("board");
  board.Add<HitBox>();
  TouchRecorder& tile = board.Add<TouchRecorder>();
  Object& upperCanvas = AddCanvas(1);
  // The canvas with the higher number is made first, so the order of creation cannot explain the
  // result.
  TouchRecorder& upper = AddButton(upperCanvas);
  TouchRecorder& lower = AddButton(AddCanvas(0));
  const auto tap = [&] {
    Touch({{250, 500}});
    return upper.TakeCalls() + "|" + lower.TakeCalls() + "|" + tile.TakeCalls();
  };

  EXPECT_EQ(tap(), "down up click ||");
  upperCanvas.Get<Canvas>()->SetTakesInput(false);
  // A canvas that takes no input still shields what lies below it; only an inactive one lets
  // touches through.
  EXPECT_EQ(tap(), "||");
  upperCanvas.SetActive(false);
  EXPECT_EQ(tap(), "|down up click |");
  lower.GetObject().SetActive(false);
  EXPECT_EQ(tap(), "||down up click ");
}

TEST_F(InputTest, ADragFromAButtonScrollsItsListWhichGlidesOnAndComesToRest) {
  ScrollRect& list = AddList();
  // Pinned to the top of the content, the button first covers pixels 400 to 500 in height.
  TouchRecorder& button = AddButton(*list.GetObject().Children()[0], {0.5F, 1});

  Touch({{250, 410}, {250, 430}, {250, 450}, {250, 470}, {250, 490}});
  // Once the drag scrolls the list, the release is no click, though the pointer has not left the
  // button's first place.
  EXPECT_EQ(button.TakeCalls(), "down up ");
  const float released = list.VerticalNormalizedPosition();
  // 1 is the top of the list, and dragging upwards lowers the value.
  EXPECT_LT(released, 1);
  RunFrames(300);
  EXPECT_LT(list.VerticalNormalizedPosition(), released - 0.1F);
  // A frame after the long glide must change nothing more, or the list would keep the screen
  // drawing.
  _stage.MarkDrawn();
  RunFrames();
  EXPECT_FALSE(_stage.NeedsDrawing());

  // The content is 2000 units taller than the list, so 0.1 moves it up by 200 units, or 100
  // pixels. The button then spans 500 to 600, just above the clipped area.
  list.SetVerticalNormalizedPosition(0.9F);
  Touch({{250, 550}});
  EXPECT_EQ(button.TakeCalls(), "") << "the button lies outside the clipped area";

  list.SetVerticalNormalizedPosition(1);
  // Starts beside the button and pulls the content down although it is already at its top.
  Touch({{100, 400}, {100, 300}, {100, 100}});
  RunFrames(120);
  Touch({{250, 495}});
  EXPECT_EQ(button.TakeCalls(), "down up click ") << "pulled past its end, the list has sprung back";
}

TEST_F(InputTest, TheWheelAndTheBarScrollAList) {
  ScrollRect& list = AddList();
  Object& track = list.GetObject().AddChild("track");
  track.Rect().Pin({1, 0}, {100, 900});
  track.Add<TouchArea>();
  Object& handle = track.AddChild("handle");
  track.Add<Scrollbar>(list, handle);

  // A third of the content is visible, so the handle takes 150 of the track's 450 pixels and has
  // 300 left to move. Dragging it down by 150 ends halfway.
  Touch({{490, 400}, {490, 250}});
  EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.5F, 1e-3F);
  // The handle's lower edge stands at half of the free two thirds.
  EXPECT_NEAR(handle.Rect().AnchorMin().y, 1.0F / 3, 1e-3F);

  // Far more notches than the list has room for, so the position must stop at exactly 0.
  _input.Queue({.Kind = InputEvent::Type::Wheel, .Position = {100, 100}, .WheelNotches = -100});
  RunFrames();
  EXPECT_EQ(list.VerticalNormalizedPosition(), 0);
}

TEST_F(InputTest, EachFrameGetsOneGestureAndAKeyIsSeenOnce) {
  TouchRecorder& button = AddButton(AddCanvas());
  // Both taps wait in the queue before a frame runs; handled together, they would give one frame
  // two clicks.
  for (int i = 0; i < 2; ++i) {
    _input.Queue({InputEvent::Type::PointerDown, {250, 500}});
    _input.Queue({InputEvent::Type::PointerUp, {250, 500}});
  }
  _input.Queue({.Kind = InputEvent::Type::KeyDown, .PressedKey = Key::Escape});
  for (int i = 0; i < 2; ++i) {
    RunFrames();
    EXPECT_EQ(button.TakeCalls(), "down up click ");
  }
  _input.BeginFrame(0);
  EXPECT_TRUE(_input.TakeKeyPress(Key::Escape));
  // Taking the key uses it up, so a second reader in the same frame does not react to it as well.
  EXPECT_FALSE(_input.TakeKeyPress(Key::Escape));
}

}  // namespace
}  // namespace tessaro
