#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "entity_model/game/cells.h"

namespace tessaro {

/// Something that a tap at its centre would reach and make respond. In pixels from the top left.
struct VisibleButton {
  std::string Name;
  Vec2Int Center;
  Vec2Int Size;
};

/// The game as the driver reports it. What does not exist yet is empty; stacks are oldest first.
struct Snapshot {
  bool Ready = false;
  std::optional<int> Level;
  bool Daily = false;
  bool Complete = false;
  bool Failed = false;
  std::vector<CellSet> Shapes;
  std::optional<int> Undos;
  std::optional<int> Completed;
  std::optional<int> Money;
  std::optional<std::string> Theme;
  std::vector<std::string> Screens;
  std::vector<std::string> Popups;
  std::optional<std::string> Ad;
  std::vector<VisibleButton> Buttons;
  std::vector<std::string> Texts;
  std::vector<std::string> Urls;
  std::vector<int> Vibrations;
  int Entities = 0;
  int Objects = 0;
  int Tweens = 0;

  const VisibleButton* FindButton(std::string_view name) const;
  /// In one line, for a message.
  std::string Describe() const;
};

/// Reads all but the links and vibrations from the running game.
Snapshot TakeSnapshot();

/// Between the driver's pixels, which count from the top, and the engine's, which count from the bottom.
Vec2 FlipY(Vec2 pixel);

}  // namespace tessaro
