#include "engine/graphics/offscreen_target.h"

#include <GLES3/gl3.h>

namespace tessaro {
namespace {

GLuint BindNewFramebuffer(Vec2Int size, int samples) {
  GLuint storage = 0;
  glGenRenderbuffers(1, &storage);
  glBindRenderbuffer(GL_RENDERBUFFER, storage);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);

  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
  return framebuffer;
}

}  // namespace

OffscreenTarget::OffscreenTarget(Vec2Int size, int samples)
    : _size(size), _resolved(BindNewFramebuffer(size, 0)), _multisampled(BindNewFramebuffer(size, samples)) {}

Bitmap OffscreenTarget::Read() const {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

  Bitmap picture(_size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
  return picture;
}

}  // namespace tessaro
