#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tessaro {

/// A colour in four bytes.
struct Pixel {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  std::uint8_t A = 0;

  static Pixel From(Color color);
  Color ToColor() const { return {R / 255.0F, G / 255.0F, B / 255.0F, A / 255.0F}; }
  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, with straight alpha. Pixel (0, 0) is at the bottom left.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Vec2Int size, Pixel fill = {}) : _size(size), _pixels(size.x * size.y, fill) {}

  /// Decodes the bytes of a file. Nothing when they are not a whole, sound picture of that kind.
  static std::optional<Bitmap> FromPng(std::string_view bytes);
  static std::optional<Bitmap> FromSvg(std::string_view text);

  /// False when the file cannot be written.
  [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

  Vec2Int Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  bool IsEmpty() const { return _pixels.empty(); }

  Pixel& At(int x, int y) { return _pixels[y * _size.x + x]; }
  const Pixel& At(int x, int y) const { return _pixels[y * _size.x + x]; }

  /// Row after row, from the bottom.
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }

  bool operator==(const Bitmap&) const = default;

 private:
  Vec2Int _size{0};
  std::vector<Pixel> _pixels;
};

}  // namespace tessaro
