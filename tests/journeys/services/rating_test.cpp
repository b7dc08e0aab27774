/*
 * Opens the rating popup directly, answers it with each of its buttons, and checks what is stored,
 * which address is opened and what is recorded.
 */
#include "app/views/view_game_context_extension.h"
#include "entity_model/contexts.h"
#include "journeys/journey.h"
#include "support/journal.h"

namespace tessaro {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr auto kRatedKey = "Tessaro.AppRating.IsAppRated";

class Rating : public Journey {
 protected:
  // Creating the popup by hand spares the tests whatever makes it appear in play. It must be gone
  // a second after the tap.
  void Answer(std::string_view button) {
    ViewGameContextExtension::CreateGamePopup(Contexts::sharedInstance().game(), "RateUsPopup", true);
    Tap(button);
    Wait(1);
    EXPECT_THAT(State().Popups, IsEmpty());
  }
};

TEST_F(Rating, AcceptingOpensTheStoreAndIsRemembered) {
  Start();
  Answer("LaterButton");
  // Putting the answer off stores nothing at all, unlike declining, which stores 1.
  EXPECT_EQ(Stored(kRatedKey), std::nullopt);

  Answer("AcceptButton");
  EXPECT_THAT(State().Urls, testing::ElementsAre("market://details?id=com.tindral.tessaro"));
  EXPECT_THAT(ReadEvents(_data.Path()), Contains("firebase rate").Times(1));
  // Starts anew so that the flag has to come from storage and not from the run that set it.
  Start();
  EXPECT_TRUE(Contexts::sharedInstance().app().isAppRated());
}

TEST_F(Rating, DecliningIsRememberedWithoutAVisitToTheStore) {
  Start();
  Answer("DeclineButton");
  EXPECT_EQ(Stored(kRatedKey), "1");
  EXPECT_THAT(State().Urls, IsEmpty());
  EXPECT_THAT(ReadEvents(_data.Path()), testing::Not(Contains("firebase rate")));
}

}  // namespace
}  // namespace tessaro
