#pragma once

namespace tessaro {

class Contexts;

/// The rule that spares the player interstitials for a while after the last ad, though only so many of them.
class AdFreeWindow {
 public:
  explicit AdFreeWindow(Contexts& contexts) : _contexts(contexts) {}

  /// Begins a whole window now, with all its skips.
  void Restart();

  /// Lets the window last for at least half its length from now, with all its skips.
  void GrantHalf();

  bool AllowsSkip() const;
  /// Uses a skip, and returns how many had been used before.
  int Skip();

 private:
  Contexts& _contexts;
};

}  // namespace tessaro
