#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/area_grid.h"
#include "engine/graphics/draw_list.h"

namespace tessaro {

/// Finds where a frame differs from the last one drawn, so that only those pixels are drawn again.
///
/// Each item is matched with the one that the same graphic painted last time. Those that painted the same vertices
/// and keep their order among each other stay; the pixels of all others are damaged, where they were and where they
/// are. Every pixel outside the damage is then covered by the same items in the same order as before, and comes out
/// the same. Allocates nothing once it is warm.
class Damage {
 public:
  /// The areas that turn the last picture into that of `next`, which counts as drawn from now on. They do not even
  /// touch. The first frame, and one of another size, background, view or filling of the atlas, is damaged whole.
  std::span<const PixelRect> Compare(const DrawList& next);

  /// Damages the whole of the next frame.
  void Forget() { _hasDrawn = false; }

 private:
  struct Drawn {
    std::uintptr_t Source;
    int Item;
    auto operator<=>(const Drawn&) const = default;
  };

  bool IsWhollyDamaged(const DrawList& next) const;
  /// Fills `_matches`: for each item of `next`, the last frame's item that it can stand for, or -1.
  void MatchItems(const DrawList& next);
  /// Marks the items of both frames that stay: the longest run of matches whose order did not change.
  void KeepLongestOrderedRun();
  void CoverDamage(const DrawList& next);

  DrawList _drawn;
  bool _hasDrawn = false;
  std::vector<Drawn> _bySource;
  std::vector<int> _matches;
  std::vector<int> _runTails;
  std::vector<int> _runPrevious;
  std::vector<char> _keepsDrawn;
  std::vector<char> _keepsNext;
  AreaGrid _grid;
  std::vector<PixelRect> _areas;
};

}  // namespace tessaro
