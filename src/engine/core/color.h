#pragma once

#include <cstdint>

namespace tessaro {

/// An sRGB colour with straight alpha, every channel from 0 to 1.
struct Color {
  float R = 0;
  float G = 0;
  float B = 0;
  float A = 0;

  /// An opaque colour from 0xrrggbb.
  static constexpr Color FromRgb(std::uint32_t rgb) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
    return {channel(16), channel(8), channel(0), 1};
  }

  constexpr Color WithA(float alpha) const { return {R, G, B, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
  const auto mix = [t](float a, float b) { return a * (1 - t) + b * t; };
  return {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B), mix(from.A, to.A)};
}

}  // namespace tessaro
