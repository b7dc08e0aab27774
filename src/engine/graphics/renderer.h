#pragma once

#include "engine/core/math.h"

namespace tessaro {

class Atlas;
struct DrawBatch;
struct DrawList;

/// Draws draw lists with OpenGL ES 3.0. What it makes on the GPU belongs to the context that is current, and goes with
/// that context.
class Renderer {
 public:
  /// Throws `StartupError` if the driver rejects the shaders.
  Renderer();

  void Draw(const DrawList& frame, Atlas& atlas);

 private:
  void Upload(Atlas& atlas);
  void Draw(const DrawBatch& batch) const;

  unsigned _atlasTexture = 0;
  unsigned _pictureTexture = 0;
  int _screenSizeUniform = 0;
  int _textureSizeUniform = 0;
  Vec2Int _atlasSize{0};
};

}  // namespace tessaro
