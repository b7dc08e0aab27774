/*
 * Sets up the framebuffer that pictures are drawn into: the window's own, or one backed by a
 * renderbuffer, whose picture Present copies to the window.
 */
#include "engine/graphics/picture_target.h"

#include <GLES3/gl3.h>

namespace tessaro {

PictureTarget::PictureTarget(Vec2Int size, PictureStore store) : _size(size) {
  // Both names stay 0, so Bind selects the window's framebuffer and Present has nothing to copy.
  if (store == PictureStore::Window) return;
  glGenRenderbuffers(1, &_storage);
  glBindRenderbuffer(GL_RENDERBUFFER, _storage);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _storage);
}

PictureTarget::~PictureTarget() {
  // Names of 0 are ignored.
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(1, &_storage);
}

void PictureTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer); }

void PictureTarget::Present() const {
  if (_framebuffer == 0) return;
  // The scissor test cuts blits too, and Renderer::Draw leaves it on with its last rectangle, so
  // only that piece would reach the window.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap PictureTarget::Read() const {
  Bitmap picture(_size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  return picture;
}

}  // namespace tessaro
