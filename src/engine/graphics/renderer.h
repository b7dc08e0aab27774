#pragma once

#include "engine/core/math.h"

namespace tessaro {

class Atlas;
class DrawPlan;
struct DrawCall;
struct PixelRect;

/// Draws the plans of frames with OpenGL ES 3.0. What it makes on the GPU belongs to the context that is current, and
/// goes with that context.
class Renderer {
 public:
  /// Throws `StartupError` if the driver rejects the shaders.
  Renderer();

  /// Clears the areas of the plan in the framebuffer that is bound, and draws them.
  void Draw(const DrawPlan& plan, Atlas& atlas);

 private:
  void Upload(Atlas& atlas);
  void Draw(const DrawCall& call) const;
  static void Scissor(const PixelRect& rect);

  unsigned _atlasTexture = 0;
  unsigned _pictureTexture = 0;
  int _screenSizeUniform = 0;
  int _textureSizeUniform = 0;
  Vec2Int _atlasSize{0};
};

}  // namespace tessaro
