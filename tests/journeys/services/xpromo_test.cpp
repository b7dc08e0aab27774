/*
 * Shows the cross-promotion card on a page of its own and watches its titles, video frames and
 * link. The fixture starts the game and puts its own copy of the service config in place, which
 * the tests may change before they show the card.
 */
#include "app/config/service_config.h"
#include "app/views/view.h"
#include "entity_model/contexts.h"
#include "journeys/journey.h"
#include "services/xpromo/xpromo_view.h"
#include "support/journal.h"

namespace tessaro {
namespace {

using testing::Contains;

class Xpromo : public Journey {
 protected:
  Xpromo() {
    Start();
    // The contexts hold a pointer to this copy from here on, so later changes to the entries are
    // seen by a card created afterwards.
    _config = Contexts::sharedInstance().config().service();
    Contexts::sharedInstance().config().ReplaceServiceConfig(&_config);
    // An entry for the running game itself, which the card has to leave out of its round.
    _config.XpromoEntries.push_back({.Name = "This game", .GooglePlayAppId = "com.tindral.tessaro"});
  }
  // Stops the game while _config is still alive; the base destructor would run only after it is
  // gone.
  ~Xpromo() override { Quit(); }

  Object& ShowCard() {
    Object& canvas = Contexts::sharedInstance().game().appCanvasEntity().view().Value->GetObject();
    Object& page = canvas.Instantiate("Page", XpromoView::AddTo);
    Wait(1);
    return page;
  }

  static const VideoPlayer& PlayerOn(const Object& page) {
    return *page.Children()[0]->Children()[0]->Get<XpromoView>()->VideoPlayer;
  }

  void WaitForTitle(const std::string& title) {
    WaitUntil(title, [&](const Snapshot& state) { return std::ranges::count(state.Texts, title) > 0; });
  }

  IServiceConfig _config;
};

TEST_F(Xpromo, PlaysTheOtherGamesInTurnAndOpensTheOneOnShow) {
  Object& page = ShowCard();
  WaitForTitle("Comet Hop");
  WaitForTitle("Cairn Keeper");
  // The first title returning after the second shows that the round wraps and passes over this
  // game's own entry.
  WaitForTitle("Comet Hop");

  // Keeps a copy of the frame, so that a different one after the tap proves the video has moved
  // on.
  const Bitmap earlier = PlayerOn(page).GetBitmap();
  Tap("XpromoCard");
  EXPECT_FALSE(PlayerOn(page).GetBitmap() == earlier);
  EXPECT_THAT(State().Urls, testing::ElementsAre("market://details?id=com.example.comethop"));
  EXPECT_THAT(ReadEvents(_data.Path()), Contains(R"(engine xpromo {"xpromo":"Comet Hop"})"));

  page.SetActive(false);
  EXPECT_FALSE(PlayerOn(page).IsPlaying());
  EXPECT_TRUE(PlayerOn(page).GetBitmap().IsEmpty());
}

TEST_F(Xpromo, StaysHiddenWithNoOtherGame) {
  // Leaves just the entry added last by the fixture, the one for this game.
  _config.XpromoEntries = {_config.XpromoEntries.back()};
  ShowCard();
  EXPECT_FALSE(HasButton("XpromoCard"));
}

TEST_F(Xpromo, ShowsTheTitleAloneOfAClipThatWillNotDecode) {
  const VideoClip broken(_data.Write("broken.ogv", "not a film"));
  _config.XpromoEntries = {{.Name = "Broken", .VideoClip = &broken}};
  const Object& page = ShowCard();
  EXPECT_THAT(State().Texts, Contains("Broken"));
  EXPECT_TRUE(PlayerOn(page).GetBitmap().IsEmpty());
}

}  // namespace
}  // namespace tessaro
