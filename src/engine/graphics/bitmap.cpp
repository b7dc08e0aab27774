/*
 * Converts colours to bytes and moves pictures between encoded files and memory through SDL
 * surfaces. Both formats go through `Decode`, which gives nothing if the stream, the decoding or
 * the conversion fails.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/graphics/sdl_surface.h"

namespace tessaro {
namespace {

std::optional<Bitmap> Decode(std::string_view bytes, SDL_Surface* (*decoder)(SDL_RWops*)) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return std::nullopt;
  const SdlSurface surface(decoder(stream), SDL_FreeSurface);
  // The decoder leaves the stream open, so it is closed here even when decoding failed.
  SDL_RWclose(stream);
  return surface ? ToBitmap(*surface) : std::nullopt;
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float channel) {
    // Clamping keeps the cast in range, and adding 0.5 rounds: a channel of 0.5 gives 127.5 + 0.5
    // = 128.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0F, 1.0F) * 255 + 0.5F);
  };
  return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) { return Decode(bytes, IMG_LoadPNG_RW); }

std::optional<Bitmap> Bitmap::FromSvg(std::string_view text) { return Decode(text, IMG_LoadSVG_RW); }

bool Bitmap::SavePng(const std::filesystem::path& path) const {
  const SdlSurface surface = ToSurface(*this);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace tessaro
