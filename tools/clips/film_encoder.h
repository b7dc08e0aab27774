#pragma once

#include <filesystem>
#include <functional>

#include "clips/film_frame.h"

namespace tessaro {

/// A film: how long it is, and what it shows at each moment.
struct Film {
  float Seconds = 0;
  std::function<FilmFrame(float seconds)> Paint;
};

/// Writes a film as Theora in an Ogg file. Throws when the file cannot be written.
void EncodeFilm(const Film& film, const std::filesystem::path& path);

}  // namespace tessaro
