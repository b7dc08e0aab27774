/*
 * Draws a plan with one shader program, one vertex buffer and two textures, one for the atlas and
 * one for bitmaps. The constructor sets the program, buffer, vertex layout and blending once, and
 * Draw relies on finding them still current. Each Draw uploads atlas changes and vertices, then
 * clears and repaints the planned areas one at a time.
 */
#include "engine/graphics/renderer.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/core/startup_error.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/draw_plan.h"

namespace tessaro {
namespace {

// Depth goes into w, so the GPU does the division and clips what is behind the eye. On a screen
// 800 wide, x = 1200 at z = 2 is pixel 600: 1200 * 2 / 800 - 2 = 1, and divided by 2 that is 0.5,
// three quarters of the way across.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screenSize;
uniform vec2 textureExtent;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
out vec2 uv;
flat out vec4 color;
void main() {
  gl_Position = vec4(position.xy * 2.0 / screenSize - position.z, 0.0, position.z);
  uv = texel / textureExtent;
  color = tint;
})";

// The uv is highp because mediump may be too coarse to tell the texels of a large texture apart.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in highp vec2 uv;
flat in vec4 color;
out vec4 result;
void main() {
  // A triangle is plain all over or not at all. There are no smaller levels to choose from.
  if (uv.x < 0.0) {
    result = color;
  } else {
    result = textureLod(picture, uv, 0.0) * color;
  }
})";

void Attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  // The result is not read here: a shader that fails to compile makes the link fail, which
  // MakeProgram reports.
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on while it is attached to the program.
  glDeleteShader(shader);
}

GLuint MakeProgram() {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked == GL_FALSE) throw StartupError("The graphics driver does not accept OpenGL ES 3.0 shaders");
  return program;
}

GLuint MakeTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default filter wants mipmaps, and without them the texture would count as incomplete and
  // not show its texels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// Works on the texture that is bound. Null pixels reserve the room and leave its contents
// undefined.
void DefineTexture(Vec2Int size, const Pixel* pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void DefineAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Whatever is not a float is normalised, so a tint byte of 255 reaches the shader as 1.0. The
  // offset counts from the start of the buffer that is bound at this moment.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

Renderer::Renderer() : _atlasTexture(MakeTexture()), _pictureTexture(MakeTexture()) {
  const GLuint program = MakeProgram();
  glUseProgram(program);
  _screenSizeUniform = glGetUniformLocation(program, "screenSize");
  _textureSizeUniform = glGetUniformLocation(program, "textureExtent");

  GLuint vertices = 0;
  glGenBuffers(1, &vertices);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  DefineAttribute(0, 3, GL_FLOAT, offsetof(Vertex, Position));
  DefineAttribute(1, 2, GL_FLOAT, offsetof(Vertex, Texel));
  DefineAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));

  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // Colours are premultiplied, so the source is added as it is and only what lies beneath is
  // scaled.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::Draw(const DrawPlan& plan, Atlas& atlas) {
  // Comes first, as the calls below sample the atlas and divide by the size that is stored here.
  Upload(atlas);
  const Vec2Int size = plan.Size();
  glViewport(0, 0, size.x, size.y);
  glUniform2f(_screenSizeUniform, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(plan.Background().R, plan.Background().G, plan.Background().B, 1);

  glBufferData(GL_ARRAY_BUFFER, plan.Vertices().size_bytes(), plan.Vertices().data(), GL_STREAM_DRAW);
  for (const PlannedArea& area : plan.Areas()) {
    // Clearing obeys the scissor, so pixels outside the planned areas keep what was drawn before.
    Scissor(area.Area);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const DrawCall& call : plan.Calls().subspan(area.FirstCall, area.CallCount)) Draw(call);
  }
}

void Renderer::Upload(Atlas& atlas) {
  glBindTexture(GL_TEXTURE_2D, _atlasTexture);
  if (_atlasSize != atlas.Size()) {
    _atlasSize = atlas.Size();
    // This throws away the old contents, so the new texture holds only what patches bring.
    DefineTexture(_atlasSize, nullptr);
  }
  for (const auto& [corner, picture] : atlas.TakePatches()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.Pixels().data());
  }
}

void Renderer::Draw(const DrawCall& call) const {
  Scissor(call.Scissor);
  const Vec2Int textureSize = call.Picture ? call.Picture->Size() : _atlasSize;
  glBindTexture(GL_TEXTURE_2D, call.Picture ? _pictureTexture : _atlasTexture);
  // All bitmaps share one texture, which is filled anew for each call, so a bitmap must still be
  // alive when its call is drawn.
  if (call.Picture) DefineTexture(textureSize, call.Picture->Pixels().data());
  glUniform2f(_textureSizeUniform, textureSize.x, textureSize.y);
  glDrawArrays(GL_TRIANGLES, call.First, call.Count);
}

void Renderer::Scissor(const PixelRect& rect) { glScissor(rect.Min.x, rect.Min.y, rect.Size().x, rect.Size().y); }

}  // namespace tessaro
