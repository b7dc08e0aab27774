#pragma once

#include <span>
#include <string_view>

namespace tessaro {

class Contexts;

/// A developer's shortcut, which changes the saved game, the money, the themes or the consent, or shows an ad.
struct DebugOption {
  std::string_view Name;
  bool NeedsGame;
  void (*Apply)(Contexts& contexts);

  /// An option that needs the game only logs a line while that has not started.
  void Press() const;
};

/// All the options, in the order in which the panel shows them.
std::span<const DebugOption> DebugOptions();

}  // namespace tessaro
