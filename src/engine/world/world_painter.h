#pragma once

#include <tuple>
#include <vector>

#include "engine/world/world_graphic.h"

namespace tessaro {

class Camera;

/// Paints every `WorldGraphic` of the stage as a camera sees it, in the order that `WorldGraphic` describes.
class WorldPainter {
 public:
  void Paint(Painter& painter, const Camera& camera);

 private:
  struct Item {
    const WorldGraphic* Graphic;
    WorldPlacement Placement;
  };

  /// The layer, the nearness, and the index in `_items`.
  using Rank = std::tuple<int, int, std::size_t>;

  void Collect(const Object& object, const Mat4& parentToWorld);
  void Add(const WorldGraphic& graphic, const Mat4& toWorld);

  glm::mat4x3 _worldToScreen{1};
  Vec3 _forward{0};
  std::vector<Item> _items;
  std::vector<Rank> _ranks;
};

}  // namespace tessaro
