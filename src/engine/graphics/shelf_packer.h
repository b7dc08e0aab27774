#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace tessaro {

/// Hands out the room of a rectangle, keeping pieces of like height together on shelves.
class ShelfPacker {
 public:
  explicit ShelfPacker(Vec2Int size) : _size(size) {}

  Vec2Int Size() const { return _size; }

  /// The bottom left corner of a free piece, if there is one.
  std::optional<Vec2Int> Take(Vec2Int size);

 private:
  struct Shelf {
    Vec2Int Free;
    int Height;
  };

  Vec2Int _size;
  std::vector<Shelf> _shelves;
  int _top = 0;
};

}  // namespace tessaro
