#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL_image.h>

namespace tessaro {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface counts its rows from the top.
void* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

std::optional<Bitmap> Decode(std::string_view bytes, SDL_Surface* (*decoder)(SDL_RWops*)) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return std::nullopt;
  Surface surface(decoder(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;

  Bitmap bitmap({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y) {
    std::memcpy(&bitmap.At(0, y), RowFromBottom(*surface, y), surface->w * sizeof(Pixel));
  }
  return bitmap;
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0F, 1.0F) * 255 + 0.5F);
  };
  return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) { return Decode(bytes, IMG_LoadPNG_RW); }

std::optional<Bitmap> Bitmap::FromSvg(std::string_view text) { return Decode(text, IMG_LoadSVG_RW); }

bool Bitmap::SavePng(const std::filesystem::path& path) const {
  if (IsEmpty()) return false;
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface) return false;
  for (int y = 0; y < _size.y; ++y) std::memcpy(RowFromBottom(*surface, y), &At(0, y), _size.x * sizeof(Pixel));
  return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace tessaro
