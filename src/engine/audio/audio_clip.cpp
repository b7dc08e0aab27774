/*
 * Finds a WAV file of the assets by name and turns it into samples. Loading only resolves the
 * path; each decode reads the file anew.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>

#include <SDL_audio.h>
#include <fmt/format.h>

#include "engine/core/resources.h"

namespace tessaro {

std::unique_ptr<AudioClip> AudioClip::Load(const Resources& resources, std::string_view name) {
  const auto path = resources.Find(fmt::format("sounds/{}.wav", name));
  return path ? std::make_unique<AudioClip>(*path) : nullptr;
}

std::optional<Waveform> AudioClip::Decode() const {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 byteCount = 0;
  if (SDL_LoadWAV(_path.c_str(), &format, &bytes, &byteCount) == nullptr) return std::nullopt;
  // Frees SDL's buffer on every way out, also when the format is refused below.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);

  // Rounds down: 7 bytes give 3 samples, and the copy leaves the odd byte out.
  const std::size_t sampleCount = byteCount / sizeof(std::int16_t);
  if (format.format != AUDIO_S16SYS || format.channels != 1 || sampleCount == 0) return std::nullopt;
  Waveform waveform{format.freq, std::vector<std::int16_t>(sampleCount)};
  std::memcpy(waveform.Samples.data(), bytes, sampleCount * sizeof(std::int16_t));
  return waveform;
}

}  // namespace tessaro
