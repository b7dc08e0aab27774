/*
 * Plays the game from snapshots: each turn reads the state, stops if the goal holds, and otherwise
 * takes one step and waits. Steps follow a fixed priority, first buttons that lead onward, then
 * popups, then screens, then the board. Only the last level seen is remembered between turns, so a
 * step that achieved nothing is chosen afresh from the next snapshot.
 */
#include "autoplay/autoplayer.h"

#include <algorithm>

#include "app/config/game_config.h"
#include "app/save/savegame_service.h"
#include "autoplay/solution.h"
#include "engine/scene/screen.h"
#include "entity_model/contexts.h"
#include "puzzle/levels/level_service.h"

namespace tessaro {

namespace {

constexpr double kThinkingSeconds = 0.25;
constexpr double kSecondsPerFold = 0.3;
// Steps with no level started or completed, of which even the longest way through the pages takes far fewer.
constexpr int kPatience = 400;

// The order is the priority: the first of these on screen is tapped, even while a popup or another
// page is open.
constexpr std::string_view kWaysForward[] = {
    "AdCloseButton",  "OptInButton",       "GoBackButton", "ClaimButton",
    "ContinueButton", "DiscardGiftButton", "LaterButton",  "BackToRegularGameButton"};

// Stops at the last level when all are complete, so the result never runs past the end.
int FirstOpenLevel() {
  int level = 0;
  while (level + 1 < LevelService::LevelCount() && SavegameService::Instance().IsLevelComplete(level)) ++level;
  return level;
}

}  // namespace

void Autoplayer::PlayUntil(const Goal& isReached) {
  std::optional<int> level;
  int idleSteps = 0;
  for (Snapshot state = _game.State(); !isReached(state); state = _game.State()) {
    // The exchange stores the new level and compares the old one with it, so a change to another
    // level, or to none, resets the count.
    idleSteps = std::exchange(level, state.Level) == state.Level ? idleSteps + 1 : 0;
    if (idleSteps > kPatience) throw CommandError("The player is stuck: " + state.Describe());
    Step(state);
    _game.Wait(kThinkingSeconds);
  }
}

bool Autoplayer::IsOnPlayableBoard(const Snapshot& state) {
  return state.Level && !state.Complete && !state.Failed && state.Popups.empty() && state.Screens.empty() &&
         state.FindButton("PauseButton") != nullptr;
}

void Autoplayer::Step(const Snapshot& state) {
  for (const std::string_view name : kWaysForward) {
    if (const VisibleButton* button = state.FindButton(name)) return _game.Tap(button->Center);
  }
  if (!state.Popups.empty()) {
    if (state.FindButton("BackButton") != nullptr) _game.PressKey(Key::Escape);
  } else if (!state.Screens.empty()) {
    ChooseLevel(state);
  } else if (state.FindButton("RestartButton") != nullptr && !state.Complete) {
    PlayBoard(state);
  }
}

void Autoplayer::ChooseLevel(const Snapshot& state) {
  const std::vector<int>& tiers = Contexts::sharedInstance().config().game().LevelTiers;
  const int level = FirstOpenLevel();
  // The tiers hold first levels in ascending order. With tiers 0, 10, 25 and level 12, upper_bound
  // points at 25, index 2, so the tier is 1.
  const int tier = static_cast<int>(std::ranges::upper_bound(tiers, level) - tiers.begin()) - 1;
  const GameEntity tierShown = Contexts::sharedInstance().game().GetGroup(GameMatcher::LevelTier()).GetSingleEntity();

  const std::string& screen = state.Screens.back();
  if (screen == "MainMenu") {
    const std::string_view way = state.Complete ? "LevelsButton" : "PlayButton";
    if (state.FindButton(way) != nullptr) _game.Tap(way);
  } else if (screen == "LevelTierSelectorScreen") {
    TapInList(state, "Tier", tier);
  } else if (screen == "LevelSelectorScreen" && tierShown.levelTier().Value == tier) {
    TapInList(state, "Level", level);
  } else {
    _game.PressKey(Key::Escape);
  }
}

void Autoplayer::TapInList(const Snapshot& state, std::string_view prefix, int number) {
  if (state.FindButton("BackButton") == nullptr) return;  // The page is still arriving.
  if (const VisibleButton* button = state.FindButton(fmt::format("{}{}", prefix, number))) {
    return _game.Tap(button->Center);
  }
  // A visible lower number means the target is further down: looking for 12 with 3 in view drags
  // to 0.9 of the middle height, otherwise to 1.1. The next step looks again.
  const bool isFurtherDown = std::ranges::any_of(state.Buttons, [&](const VisibleButton& button) {
    return button.Name.starts_with(prefix) && std::atoi(button.Name.c_str() + prefix.size()) < number;
  });
  const Vec2 middle = Vec2(Screen::Instance().Size()) / 2.0F;
  _game.Drag(middle, middle * Vec2(1, isFurtherDown ? 0.9F : 1.1F));
  _game.Wait(1);
}

void Autoplayer::PlayBoard(const Snapshot& state) {
  const std::optional<Solution> solution = SolveCurrentBoard(state);
  // The tutorial takes only its own folds, in its own order.
  if (const GameEntity step = Contexts::sharedInstance().game().tutorialStepEntity(); solution && step) {
    const bool isFirstFold = step.tutorialStep().Value % 2 == 0;
    _game.Swipe(*state.Shapes[0].begin(), isFirstFold ? FoldDirection::Right : FoldDirection::Down);
    if (_game.State().Shapes != state.Shapes) return;
  } else if (solution) {
    for (const SolverMove& move : *solution) {
      _game.Swipe(move.From, move.Direction);
      _game.Wait(kSecondsPerFold);
    }
    return;
  }
  // Reached without a solution or after a tutorial swipe that changed nothing. The lookup finds
  // the button because Step calls this method only when the same snapshot has it.
  _game.Tap(state.FindButton("RestartButton")->Center);
}

}  // namespace tessaro
