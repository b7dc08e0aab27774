/*
 * Starts the game twice in one process and checks the state and storage that result.
 */
#include "journey.h"

namespace tessaro {
namespace {

using StartUp = Journey;

TEST_F(StartUp, ReachesTheGameAndCanStartAgainInTheSameProcess) {
  Start();
  EXPECT_EQ(State().Money, 0);
  EXPECT_EQ(Stored("FirstSession"), "0");
  Start();
  EXPECT_EQ(State().Theme, "Default");
}

}  // namespace
}  // namespace tessaro
