/*
 * Implements the fixture that the journeys share: it prepares a saved game in a temporary folder,
 * runs the driver on it and acts as a player would. Waiting is the base of it all: taps and page
 * changes poll snapshots of the state through WaitUntil, which advances the game a few frames at a
 * time and throws when its patience ends. The folder and the options outlive a single run, so a
 * test can launch again and find what the last run stored.
 */
#include "journey.h"

#include <sqlite3.h>

#include "app/config/game_config.h"
#include "autoplay/autoplayer.h"
#include "autoplay/solution.h"
#include "engine/storage/preferences.h"
#include "entity_model/contexts.h"
#include "puzzle/moves/live_shapes.h"
#include "puzzle/rules/fold.h"

namespace tessaro {

namespace {

constexpr int kFramesBetweenLooks = 6;
constexpr int kPatienceFrames = 15 * Driver::kFramesPerSecond;
constexpr double kPageArrivalSeconds = 0.7;
constexpr double kLongestAdSeconds = 3.2;

}  // namespace

// Only fills in the options. No game runs yet, so a derived constructor can still save progress
// and a test can still change the options.
Journey::Journey() {
  _options.Launch.DataFolder = _data.Path();
  _options.Launch.AssetsFolder = ShippedAssets();
}

void Journey::Save(const std::function<void(Preferences&)>& write) {
  Preferences preferences(_data.Path());
  write(preferences);
  preferences.Commit();
}

void Journey::SaveCompletedLevels(int count) {
  Save([count](Preferences& preferences) {
    preferences.SetInt("FirstSession", 0);
    preferences.SetInt("TutorialComplete", count >= 2 ? 1 : 0);
    // Levels count from 0: a count of 3 marks levels 0, 1 and 2.
    for (int level = 0; level < count; ++level) preferences.SetInt(fmt::format("LevelCompelte{}", level), 1);
  });
}

// Reads the database file directly instead of asking the game, so it sees only what has reached
// the disk. A missing key gives nullopt.
std::optional<std::string> Journey::Stored(const std::string& key) const {
  sqlite3* database = nullptr;
  sqlite3_stmt* query = nullptr;
  sqlite3_open_v2((_data.Path() / "preferences.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  EXPECT_EQ(sqlite3_prepare_v2(database, "SELECT value FROM preferences WHERE key = ?", -1, &query, nullptr), SQLITE_OK)
      << sqlite3_errmsg(database);
  sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_STATIC);
  std::optional<std::string> value;
  // The text belongs to the statement, so it is copied into the string before the statement is
  // finalized.
  if (sqlite3_step(query) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
  sqlite3_finalize(query);
  sqlite3_close(database);
  return value;
}

void Journey::Launch() {
  // The old game must be gone before a new one opens the same data folder.
  Quit();
  _game = MakeGame();
}

void Journey::Start() {
  Launch();
  WaitUntil("the game to be ready", [](const Snapshot& state) { return state.Ready; });
  Wait(1);
}

// Also runs from the destructor, so each run has its errors checked, including one that a relaunch
// ends. Without a game it does nothing.
void Journey::Quit() {
  if (!_game) return;
  _game->Pause();
  EXPECT_EQ(_game->ErrorCount(), 0) << "The last error: " << _game->LastError();
  _game.reset();
}

const IGameConfig& Journey::GameConfig() { return Contexts::sharedInstance().config().game(); }

// Looks before it runs a frame, so a condition that already holds costs no game time. The
// predicate is called once per look, which Tap relies on to compare places.
void Journey::WaitUntil(std::string_view what, const std::function<bool(const Snapshot&)>& holds) {
  for (int frames = 0; !holds(State()); frames += kFramesBetweenLooks) {
    if (frames > kPatienceFrames)
      throw CommandError(fmt::format("Waited in vain for {}: {}", what, State().Describe()));
    _game->RunFrames(kFramesBetweenLooks);
  }
}

void Journey::WaitForButton(std::string_view name) {
  WaitUntil(name, [&](const Snapshot& state) { return state.FindButton(name) != nullptr; });
}

void Journey::WaitForLevel(int level, bool isDaily) {
  WaitUntil(fmt::format("level {}", level), [&](const Snapshot& state) {
    return state.Level == level && state.Daily == isDaily && !state.Complete && state.Screens.empty();
  });
  Wait(1);  // The transition or the page before it is still in the way.
}

void Journey::WaitForText(const std::string& text) {
  WaitUntil(text, [&](const Snapshot& state) { return std::ranges::count(state.Texts, text) > 0; });
}

void Journey::WaitForPage(const std::string& name) {
  const auto endsWithIt = [&](const std::vector<std::string>& stack) { return !stack.empty() && stack.back() == name; };
  WaitUntil(name, [&](const Snapshot& state) { return endsWithIt(state.Screens) || endsWithIt(state.Popups); });
  Wait(kPageArrivalSeconds);
}

void Journey::Tap(std::string_view buttonName) {
  // A button that is still sliding in would be missed.
  std::optional<Vec2Int> lastPlace;
  // The exchange stores the new place and compares the old one with it. The first look therefore
  // fails, and with centers at 300, 310 and 310 the third one passes.
  WaitUntil(buttonName, [&](const Snapshot& state) {
    const VisibleButton* button = state.FindButton(buttonName);
    return button != nullptr && std::exchange(lastPlace, button->Center) == button->Center;
  });
  _game->Tap(buttonName);
}

void Journey::StartOnLevel(int level) {
  SaveCompletedLevels(level);
  Start();
  Autoplayer(Game()).PlayUntil(Autoplayer::IsOnPlayableBoard);
  WaitForLevel(level);
}

void Journey::Solve() {
  Autoplayer(Game()).PlayUntil([](const Snapshot& state) { return state.Complete; });
}

void Journey::FoldWell() {
  // Both value() and at(0) throw if the board has no solution or needs no more moves, which ends
  // the test.
  const SolverMove move = SolveCurrentBoard(State()).value().at(0);
  Game().Swipe(move.From, move.Direction);
}

void Journey::FoldBadly() {
  const Snapshot now = State();
  const Board board = LiveShapes(Contexts::sharedInstance().game()).CurrentBoard();
  for (size_t shape = 0; shape < now.Shapes.size(); ++shape) {
    for (const FoldDirection direction : kFoldDirections) {
      const FoldResult fold = TryFold(now.Shapes[shape], direction, board);
      if (!fold.Success) continue;
      // Each trial starts from a fresh copy, so one fold never carries over into the next. Only
      // the fold that leaves no solution is really swiped.
      Snapshot after = now;
      after.Shapes[shape] = fold.Tiles;
      if (!SolveCurrentBoard(after)) return Game().Swipe(*now.Shapes[shape].begin(), direction);
    }
  }
  FoldWell();  // No mistake is possible yet.
}

void Journey::Lose() {
  while (!State().Failed) {
    if (State().Complete) throw CommandError("This level could not be lost");
    FoldBadly();
  }
}

void Journey::StayAway(double seconds) {
  Game().Pause();
  // The clock jumps between pause and resume, so the game meets the lost time when it comes back.
  Game().MoveClock(seconds);
  Game().Resume();
}

void Journey::WatchAd() {
  WaitUntil("an ad", [](const Snapshot& state) { return state.Ad.has_value(); });
  // Closing earlier would forfeit the reward, which is what AbandonAd does by tapping as soon as
  // the button stands still.
  Wait(kLongestAdSeconds);
  Tap("AdCloseButton");
}

void Journey::AbandonAd() {
  Tap("AdCloseButton");
  Wait(1);  // For the answer, and for the next ad to load.
}

}  // namespace tessaro
