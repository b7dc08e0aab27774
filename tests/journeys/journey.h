#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "support/files.h"

namespace tessaro {

class Preferences;
struct IGameConfig;

/// A test that plays the real game through the driver, from a fresh install unless it prepares a saved game. It fails
/// if any frame raises an error.
class Journey : public testing::Test {
 protected:
  Journey();
  ~Journey() override { Quit(); }

  /// Writes to the saved game, while the game is not running.
  void Save(const std::function<void(Preferences&)>& write);
  /// Saves a returning player who has completed the first `count` levels.
  void SaveCompletedLevels(int count);
  /// A value of the saved game as another program would read it now, integers as their digits.
  std::optional<std::string> Stored(const std::string& key) const;

  /// Starts the game with `_options`, quitting it first if it runs. No frame has run yet.
  void Launch();
  /// Launches, and waits until the first page or level is up.
  void Start();
  void Quit();

  Driver& Game() { return *_game; }
  Snapshot State() const { return _game->State(); }
  static const IGameConfig& GameConfig();
  void Wait(double seconds) { _game->Wait(seconds); }

  /// These wait as a player would, and end the test if they wait in vain.
  void WaitUntil(std::string_view what, const std::function<bool(const Snapshot&)>& holds);
  void WaitForButton(std::string_view name);
  void WaitForLevel(int level, bool isDaily = false);
  void WaitForText(const std::string& text);
  /// Until the screen or popup of this name is the top of its stack and has arrived.
  void WaitForPage(const std::string& name);
  void Tap(std::string_view buttonName);

  bool HasButton(std::string_view name) const { return State().FindButton(name) != nullptr; }

  /// Starts as a player who has completed the levels before this one, and opens it through the selectors.
  void StartOnLevel(int level);
  /// Swipes the board from where it stands to its completion.
  void Solve();
  /// Swipes the first fold that is part of the board's solution, or the first that spoils it.
  void FoldWell();
  void FoldBadly();
  void Lose();

  /// Goes to the background and comes back so many seconds later.
  void StayAway(double seconds);

  /// Sits through the ad that is coming up, to its end, and closes it.
  void WatchAd();
  /// Closes the ad that is coming up as soon as it can be closed, which forfeits a video's reward.
  void AbandonAd();

  /// The driver that `Launch` starts.
  virtual std::unique_ptr<Driver> MakeGame() const { return std::make_unique<Driver>(_options); }

  TemporaryFolder _data;
  DriverOptions _options;

 private:
  std::unique_ptr<Driver> _game;
};

}  // namespace tessaro
