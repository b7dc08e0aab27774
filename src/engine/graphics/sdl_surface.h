#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/bitmap.h"

struct SDL_Surface;

namespace tessaro {

/// SDL's kind of picture, which its codecs and its windows deal in.
using SdlSurface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Null for an empty bitmap.
SdlSurface ToSurface(const Bitmap& bitmap);

/// Takes a surface of any pixel format.
std::optional<Bitmap> ToBitmap(SDL_Surface& surface);

}  // namespace tessaro
