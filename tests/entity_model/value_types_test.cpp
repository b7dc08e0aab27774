/*
 * Checks three value types on their own: a set of cells, a tick-based date and a stack of back
 * actions.
 */
#include <gmock/gmock.h>

#include "entity_model/app/back_actions.h"
#include "entity_model/date_time.h"
#include "entity_model/game/cells.h"

namespace tessaro {
namespace {

TEST(CellSet, HoldsEachCellOnceInRowOrder) {
  CellSet cells{{1, 1}, {2, 0}, {1, 1}};
  cells.insert(Cell(2, 0));
  cells.insert(Cell(-1, 1));
  cells.insert(CellSet{{0, 0}, {1, 1}});

  // Sorted by y first and then by x, so (2, 0) comes before (-1, 1).
  EXPECT_THAT(cells, testing::ElementsAre(Cell(0, 0), Cell(2, 0), Cell(-1, 1), Cell(1, 1)));
  EXPECT_TRUE(cells.contains({-1, 1}));
  EXPECT_FALSE(cells.contains({1, 0}));
}

TEST(DateTime, CountsTicksOverTheWholeCalendar) {
  // From the first day of year 1 to 1970 are 719,162 days of 864,000,000,000 ticks each.
  EXPECT_EQ(DateTime(std::chrono::sys_days()).Ticks(), 621'355'968'000'000'000);

  const DateTime last = DateTime::FromTicksText("3155378975999999999").value();
  EXPECT_EQ(last.Day(), 31);
  EXPECT_NEAR(TotalHours(last - DateTime()), 3'652'059.0 * 24, 1);

  // The fifth text is one tick past the last valid one, and the sixth does not fit into 64 bits.
  for (const char* text : {"", "soon", "12 ", "-1", "3155378976000000000", "99999999999999999999"}) {
    EXPECT_EQ(DateTime::FromTicksText(text), std::nullopt) << text;
  }
}

TEST(BackActions, TheNewestActionWithALivingOwnerRunsAndMayRemoveItself) {
  struct Page : Mortal {};
  Page menu;
  Page popup;
  std::string ran;
  BackActions actions;
  actions.RunLast();
  actions.Add(menu, [&] { ran += "menu "; });
  // The action removes itself and then still reads its captured name. The string is long enough to
  // live on the heap, so an action freed while running would show up as a bad read.
  actions.Add(popup, [&, name = std::string(100, 'p')] {
    actions.Remove(popup);
    ran += name.substr(99) + " ";
  });
  {
    Page gone;
    actions.Add(gone, [&] { ran += "gone "; });
  }

  for (int press = 0; press < 3; ++press) actions.RunLast();

  EXPECT_EQ(ran, "p menu menu ");
}

}  // namespace
}  // namespace tessaro
