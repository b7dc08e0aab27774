/*
 * Fills shelves from left to right and stacks them upwards; room once handed out is not taken
 * back.
 */
#include "engine/graphics/shelf_packer.h"

#include <algorithm>

namespace tessaro {
namespace {

constexpr int kHeightStep = 8;
constexpr int kMaxHeightRatio = 2;

}  // namespace

std::optional<Vec2Int> ShelfPacker::Take(Vec2Int size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool fits = size.y <= shelf.Height && shelf.Free.x + size.x <= _size.x;
    if (fits && (best == nullptr || shelf.Height < best->Height)) best = &shelf;
  }

  // A height of 13 is rounded up to 16, but never beyond the room left at the top.
  const int height = std::min((size.y + kHeightStep - 1) / kHeightStep * kHeightStep, _size.y - _top);
  const bool canAddShelf = size.y <= height && size.x <= _size.x;
  // A piece 13 high passes over a shelf of 32 while a new one of 16 can be added.
  if (canAddShelf && (best == nullptr || best->Height >= height * kMaxHeightRatio)) {
    best = &_shelves.emplace_back(Shelf{{0, _top}, height});
    _top += height;
  }
  if (best == nullptr) return std::nullopt;

  const Vec2Int corner = best->Free;
  best->Free.x += size.x;
  return corner;
}

}  // namespace tessaro
