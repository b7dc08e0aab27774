/*
 * Keeps a multisampled renderbuffer to draw into, and resolves it either into a second one or
 * straight into framebuffer 0. Drawing goes between `Bind` and `Resolve`; `Present` and `Read`
 * work from the resolved pixels, so they miss whatever was not resolved. `Resolve` and `Present`
 * leave another framebuffer bound for drawing, so `Bind` must come again before more.
 */
#include "engine/graphics/offscreen_target.h"

#include <GLES3/gl3.h>

namespace tessaro {

namespace {

/// A multisampled picture resolves only into one of the same format.
GLenum WindowFormat() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint alphaBits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

// For `Window`, `_resolved` stays zero, which names the window's own framebuffer, so `Resolve`
// needs no case of its own.
OffscreenTarget::OffscreenTarget(Vec2Int size, int samples, ResolvedPicture resolved)
    : _size(size),
      _multisampled(MakeBuffer(size, samples, resolved == ResolvedPicture::Window ? WindowFormat() : GL_RGBA8)),
      _resolved(resolved == ResolvedPicture::OwnCopy ? MakeBuffer(size, 0, GL_RGBA8) : Buffer()) {}

OffscreenTarget::~OffscreenTarget() {
  // Names of 0 are ignored.
  for (const Buffer& buffer : {_resolved, _multisampled}) {
    glDeleteFramebuffers(1, &buffer.Framebuffer);
    glDeleteRenderbuffers(1, &buffer.Storage);
  }
}

OffscreenTarget::Buffer OffscreenTarget::MakeBuffer(Vec2Int size, int samples, unsigned format) {
  Buffer buffer;
  glGenRenderbuffers(1, &buffer.Storage);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Storage);
  // With 0 samples this is plain single-sampled storage, as the own copy needs.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glGenFramebuffers(1, &buffer.Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, buffer.Framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffer.Storage);
  return buffer;
}

void OffscreenTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.Framebuffer); }

// The scissor test cuts blits too, so one left on by drawing could trim the area.
void OffscreenTarget::Resolve(const PixelRect& area) const {
  // A multisampled picture is resolved only onto the same rectangle.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled.Framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.Framebuffer);
  glBlitFramebuffer(area.Min.x, area.Min.y, area.Max.x, area.Max.y, area.Min.x, area.Min.y, area.Max.x, area.Max.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void OffscreenTarget::Present() const {
  // Without an own copy, resolving has already written to the window.
  if (_resolved.Framebuffer == 0) return;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap OffscreenTarget::Read() const {
  Bitmap picture(_size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Framebuffer);
  // Rows come from the bottom, as `Bitmap` keeps them, and the four bytes match the order in
  // `Pixel`, so nothing is flipped or converted.
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  return picture;
}

}  // namespace tessaro
