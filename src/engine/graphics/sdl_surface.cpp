/*
 * Copies pictures between bitmaps, whose rows count from the bottom, and SDL surfaces, turning
 * them over row by row. If SDL cannot make a surface, the result is null or empty.
 */
#include "engine/graphics/sdl_surface.h"

#include <cstring>

#include <SDL_surface.h>

namespace tessaro {
namespace {

/// A surface counts its rows from the top.
void* RowFromBottom(const SDL_Surface& surface, int y) {
  // Steps by pitch, since rows may be padded. With three rows, y = 0 is the surface's row 2.
  return static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

}  // namespace

SdlSurface ToSurface(const Bitmap& bitmap) {
  SdlSurface surface(nullptr, SDL_FreeSurface);
  if (bitmap.IsEmpty()) return surface;
  surface.reset(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGBA32));
  // The loop also checks for a surface that could not be made, which is then returned as null.
  for (int y = 0; surface && y < surface->h; ++y) {
    std::memcpy(RowFromBottom(*surface, y), &bitmap.At(0, y), surface->w * sizeof(Pixel));
  }
  return surface;
}

std::optional<Bitmap> ToBitmap(SDL_Surface& surface) {
  const SdlSurface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba || rgba->w == 0 || rgba->h == 0) return std::nullopt;
  Bitmap bitmap({rgba->w, rgba->h});
  for (int y = 0; y < rgba->h; ++y) std::memcpy(&bitmap.At(0, y), RowFromBottom(*rgba, y), rgba->w * sizeof(Pixel));
  return bitmap;
}

}  // namespace tessaro
