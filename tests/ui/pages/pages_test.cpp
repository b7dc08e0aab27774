/*
 * Drives screens, popups and the loading overlay through real frames and checks which pages show,
 * where they stand and how often they are wired. Page entities are created by template name and
 * get their views in later frames, so a helper must wait before it fetches a page. Tests let
 * transitions end with Settle or stop midway on purpose. The modal stacks tell how many pages are
 * open, the active children of a canvas which of them are visible.
 */
#include "app/views/view_game_context_extension.h"
#include "engine/input/hit_test.h"
#include "ui/loading/async_loading_view.h"
#include "ui/modal/modal_ui_page.h"
#include "ui/ui_fixture.h"

namespace tessaro {
namespace {

using testing::ElementsAre;
using Views = ViewGameContextExtension;

/// A page that counts how often its buttons are wired.
template <class Base>
struct TestPage : Base, IUiPageDelegate {
  // Unwiring resets the count, so 1 means wired exactly once since then and 2 would betray a
  // double wiring.
  void AddListeners() override { ++Wirings; }
  void RemoveListeners() override { Wirings = 0; }
  int Wirings = 0;
};
using TestScreen = TestPage<ModalUiScreen>;
using TestPopup = TestPage<ModalUiPopup>;

class Pages : public UiFixture {
 protected:
  Pages() {
    for (const bool canGoBack : {true, false}) {
      _templates.Add(canGoBack ? "Screen" : "FixedScreen", [=](Object& root) {
        root.Add<TestScreen>();
        BuildScreenFrame(root, {.CanGoBack = canGoBack});
      });
      _templates.Add(canGoBack ? "Popup" : "FixedPopup", [=](Object& root) {
        root.Add<TestPopup>();
        AddSlot(BuildPopupFrame(root, {.CanGoBack = canGoBack}), {0, 400});
      });
    }
    _templates.Add("AsyncLoading", AsyncLoadingView::Build);
  }

  template <class View>
  View& Arrived(GameEntity page, float seconds = 1) {
    Wait(seconds);
    return *page.view().Value->GetObject().Get<View>();
  }
  TestScreen& OpenScreen(const char* name = "Screen", float seconds = 1) {
    return Arrived<TestScreen>(Views::CreateGameScreen(_contexts.game(), name, true), seconds);
  }
  TestPopup& OpenPopup(const char* name = "Popup") {
    return Arrived<TestPopup>(Views::CreateGamePopup(_contexts.game(), name, true));
  }

  std::size_t Depth(ModalCategory category) {
    return _contexts.app().GetEntityWithModalStack(category).modalStack().Value.size();
  }
  std::size_t Screens() { return Depth(ModalCategory::Screen); }
  std::size_t Popups() { return Depth(ModalCategory::Popup); }

  void GoBack() {
    PressBackKey();
    Settle();
  }

  /// Presses at the left edge and moves through the given x.
  void Pull(std::initializer_list<float> path) {
    Press({0, 400});
    // The first move to 20 starts the drag, and offsets count from there: x = 155 moves a page by
    // (155 - 20) / 540 = 0.25 of the width.
    Move({20, 400});
    for (const float x : path) Move({x, 400});
  }

  // 0 is at rest and 1 a whole width to the right, since the anchor is a fraction of the parent.
  static float OffsetOf(const ModalUiScreen& screen) { return screen.GetObject().Rect().AnchorMin().x; }

  /// The names of what is active on a canvas, from the bottom up.
  static std::vector<std::string> Layers(GameEntity canvas) {
    std::vector<std::string> names;
    for (const auto& child : canvas.view().Value->GetObject().Children()) {
      if (child->IsActive()) names.push_back(child->Name());
    }
    return names;
  }
  std::vector<std::string> GameLayers() { return Layers(_contexts.game().gameCanvasEntity()); }
  std::vector<std::string> AppLayers() { return Layers(_contexts.game().appCanvasEntity()); }
};

TEST_F(Pages, AScreenCoversTheLastAndIsWiredOnlyAtRest) {
  TestScreen& home = OpenScreen("FixedScreen");
  // A tenth of a second ends before the entrance does, so neither page may be wired yet.
  TestScreen& top = OpenScreen("Screen", 0.1F);
  EXPECT_EQ(home.Wirings + top.Wirings, 0);
  Settle();
  EXPECT_EQ(top.Wirings, 1);
  EXPECT_THAT(GameLayers(), ElementsAre("Screen"));

  Tap(*top.GetUiScreen().BackButton);
  Settle();
  EXPECT_THAT(GameLayers(), ElementsAre("FixedScreen"));
  EXPECT_EQ(OffsetOf(home), 0);
  EXPECT_EQ(home.Wirings, 1);
  EXPECT_EQ(&OpenScreen(), &top);
}

TEST_F(Pages, OfPagesOpenedTogetherOnlyTheNewestShows) {
  OpenScreen().Close();
  const GameEntity first = Views::CreateGameScreen(_contexts.game(), "FixedScreen", false);
  const GameEntity second = Views::CreateGameScreen(_contexts.game(), "Screen", false);
  // Destroyed before the next frame runs, so it must leave no trace in the stack.
  Views::CreateGameScreen(_contexts.game(), "Screen", false).isDestroyed(true);
  EXPECT_EQ(OffsetOf(Arrived<TestScreen>(second)), 0);
  EXPECT_EQ(OffsetOf(Arrived<TestScreen>(first)), 1);
  EXPECT_EQ(Screens(), 2U);

  GoBack();
  EXPECT_EQ(OffsetOf(Arrived<TestScreen>(first)), 0);
}

TEST_F(Pages, TheBackKeyClosesTheTopmostPageUnlessThatBlocksIt) {
  OpenScreen("FixedScreen");
  OpenScreen();
  TestPopup& fixed = OpenPopup("FixedPopup");
  OpenPopup();
  // The first press closes Popup. The second is swallowed by FixedPopup, so nothing below it
  // closes either.
  GoBack();
  GoBack();
  EXPECT_EQ(Popups(), 1U);
  EXPECT_EQ(Screens(), 2U);

  // Both popups are back in their pools, and neither may have left its action behind.
  fixed.Close();
  Settle();
  GoBack();
  EXPECT_EQ(Screens(), 1U);
  GoBack();
  EXPECT_EQ(Screens(), 1U);
}

TEST_F(Pages, TheDimmingLiesBeneathTheFirstPopupOfItsOwnCanvas) {
  OpenPopup().Close();
  Settle();
  TestScreen& screen = OpenScreen();
  OpenPopup("FixedPopup");
  OpenPopup();
  // FixedPopup is still open but hidden under the newer popup, so it is not among the active
  // children.
  EXPECT_THAT(GameLayers(), ElementsAre("Screen", "PopupBackground", "Popup"));
  EXPECT_THAT(AppLayers(), ElementsAre());
  // Neither a tap on the covered button nor a swipe may reach the screen beneath the popups.
  Tap(*screen.GetUiScreen().BackButton);
  Pull({300, 400});
  Release();
  Settle();
  EXPECT_EQ(Screens(), 1U);

  for (const GameEntity popup : _contexts.game().GetGroup(GameMatcher::Modal()).GetEntities()) popup.isDestroyed(true);
  Views::CreateAppPopup(_contexts.game(), "Popup", false);
  Settle();
  EXPECT_THAT(GameLayers(), ElementsAre());
  EXPECT_THAT(AppLayers(), ElementsAre("PopupBackground", "Popup"));
  GoBack();
  EXPECT_EQ(HitTest({270, 480}), nullptr);
}

TEST_F(Pages, BothScreensFollowTheFingerAlsoAfterAResume) {
  TestScreen& below = OpenScreen("FixedScreen");
  TestScreen& top = OpenScreen();
  OpenScreen().Close();
  Settle();
  Pull({155});
  EXPECT_FLOAT_EQ(OffsetOf(top), 0.25F);
  EXPECT_FLOAT_EQ(OffsetOf(below), -0.75F);
  EXPECT_THAT(GameLayers(), ElementsAre("FixedScreen", "Screen"));
  // Left of the start of the drag the offset is held at 0 and does not go negative.
  Move({5, 400});
  EXPECT_EQ(OffsetOf(top), 0);
}

TEST_F(Pages, TheLastMovementDecidesASwipeOrElseWhereItRests) {
  OpenScreen("FixedScreen");
  const struct {
    std::initializer_list<float> Path;
    bool Rests;
    bool Closes;
  } swipes[] = {{{60}, false, true}, {{500, 490}, false, false}, {{260}, true, false}, {{280}, true, true}};
  for (const auto& [path, rests, closes] : swipes) {
    if (Screens() == 1) OpenScreen();
    Pull(path);
    if (rests) Settle();
    Release();
    Settle();
    EXPECT_THAT(GameLayers(), ElementsAre(closes ? "FixedScreen" : "Screen")) << *path.begin();
  }
}

TEST_F(Pages, NeitherAFixedScreenNorAnUpwardDragIsASwipe) {
  OpenScreen();
  Press({400, 200});
  Move({402, 300});
  Move({404, 400});
  Release();
  OpenScreen("FixedScreen");
  Pull({400});
  // A drag under way would also show the screen below, so a single layer proves that none began.
  EXPECT_THAT(GameLayers(), ElementsAre("FixedScreen"));
  Release();
  Settle();
  EXPECT_EQ(Screens(), 2U);
}

TEST_F(Pages, ASwipeDuringTheEntranceThatSnapsBackWiresThePageOnce) {
  OpenScreen("FixedScreen");
  TestScreen& top = OpenScreen("Screen", 0.15F);
  Press({300, 400});
  Move({330, 400});
  // The finger still holds the page, so even a full second does not wire it.
  Settle();
  EXPECT_EQ(top.Wirings, 0);
  Move({320, 400});
  Release();
  Settle();
  EXPECT_EQ(top.Wirings, 1);
  EXPECT_EQ(OffsetOf(top), 0);

  // Resuming a page already at rest must not wire it again.
  top.Resume({});
  Settle();
  EXPECT_EQ(top.Wirings, 1);
}

TEST_F(Pages, TheLoadingOverlayFadesInAndKeepsTheBackKeyWhileItIsWanted) {
  AppContext& app = _contexts.app();
  OpenScreen();
  app.isAsyncLoading(true);
  app.asyncLoadingEntity().isAsyncLoadingFadeIn(true);
  Wait(0.1F);
  // The hit in the corner shows that the overlay reaches the screen's edge and already takes
  // touches while it fades in.
  const auto& overlay = *HitTest({1, 1})->GetInParents<AsyncLoadingView>();
  EXPECT_LT(overlay.Background->Alpha(), 1);
  EXPECT_FALSE(overlay.Outer->GetObject().IsActive());
  Settle();
  EXPECT_EQ(overlay.Outer->GetColor(), _contexts.config().theme().AsyncLoadingOuterColor);

  // Off and on again within one frame must not take the overlay away.
  app.isAsyncLoading(false);
  app.isAsyncLoading(true);
  GoBack();
  EXPECT_THAT(AppLayers(), ElementsAre("AsyncLoading"));
  EXPECT_EQ(Screens(), 1U);

  app.isAsyncLoading(false);
  Settle();
  GoBack();
  EXPECT_THAT(AppLayers(), ElementsAre());
  EXPECT_EQ(Screens(), 0U);
}

}  // namespace

}  // namespace tessaro
