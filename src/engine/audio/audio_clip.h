#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tessaro {

class Resources;

/// A stretch of mono sound.
struct Waveform {
  int SampleRate = 0;
  std::vector<std::int16_t> Samples;
};

/// A sound of the assets: "impact" is sounds/impact.wav, which holds 16-bit mono samples.
class AudioClip {
 public:
  static std::unique_ptr<AudioClip> Load(const Resources& resources, std::string_view name);

  explicit AudioClip(std::filesystem::path path) : _path(std::move(path)) {}

  const std::filesystem::path& Path() const { return _path; }

  /// Reads the file. Nothing if it is not a sound of the expected format.
  std::optional<Waveform> Decode() const;

 private:
  std::filesystem::path _path;
};

}  // namespace tessaro
