// The least that any game with this one's window could cost: one textured quad, drawn into the picture that the window
// keeps as the game draws, until it is told to quit. With --present, it shows a whole new frame 60 times a second, as a
// game that animates something must: one colour, cleared and swapped in. With --area WxH, it redraws a rectangle of
// that size in the middle 60 times a second as the game redraws what changed: cleared, the quad drawn over it and
// swapped in.

#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/graphics/picture_target.h"
#include "engine/window/gl_surface.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kVertexShader = R"(#version 300 es
out vec2 texel;
void main() {
  texel = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(texel * 1.6 - 0.8, 0, 1);
})";

constexpr auto kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 texel;
out vec4 color;
void main() { color = texture(picture, texel); })";

constexpr tessaro::Vec2Int kSize(540, 960);
// Paced as the game's own loop is.
constexpr auto kFrame = 970'000us / 60;

void Attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

void DrawQuad() {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  glUseProgram(program);
  constexpr GLubyte kRed[] = {255, 0, 0, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kRed);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glClear(GL_COLOR_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

bool HasQuit() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) return true;
  }
  return false;
}

template <typename DrawFrame>
void ShowFrames(const tessaro::GlSurface& surface, DrawFrame drawFrame) {
  for (int frame = 0; !HasQuit(); ++frame) {
    const auto start = std::chrono::steady_clock::now();
    drawFrame(frame);
    SDL_GL_SwapWindow(surface.Handle());
    std::this_thread::sleep_until(start + kFrame);
  }
}

void ShowNewFrames(const tessaro::GlSurface& surface) {
  ShowFrames(surface, [](int frame) {
    const GLfloat shade = static_cast<float>(frame % 2) / 4;
    glClearColor(1, shade, shade, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  });
}

void RedrawAnArea(const tessaro::GlSurface& surface, const tessaro::PictureTarget& picture, tessaro::Vec2Int size) {
  const tessaro::Vec2Int corner = (kSize - size) / 2;
  glScissor(corner.x, corner.y, size.x, size.y);
  ShowFrames(surface, [&](int) {
    picture.Bind();
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    picture.Present();
  });
}

}  // namespace

int main(int argc, char** argv) {
  using tessaro::GlSurface;
  const GlSurface surface(GlSurface::Target::Display, "Floor", kSize);
  const std::string_view mode = argc < 2 ? "" : argv[1];
  if (mode == "--present") {
    ShowNewFrames(surface);
    return 0;
  }

  using enum tessaro::PictureStore;
  const tessaro::PictureTarget picture(kSize, surface.KeepsItsPicture() ? Window : OwnBuffer);
  picture.Bind();
  DrawQuad();
  picture.Present();
  SDL_GL_SwapWindow(surface.Handle());
  tessaro::Vec2Int area;
  if (mode == "--area" && argc > 2 && std::sscanf(argv[2], "%dx%d", &area.x, &area.y) == 2) {
    RedrawAnArea(surface, picture, area);
    return 0;
  }
  for (SDL_Event event{}; event.type != SDL_QUIT;) SDL_WaitEvent(&event);
  return 0;
}
