/*
 * Loads SVG art and rasterises it at the size asked for. A file's text and an icon's glyph,
 * wrapped in a small document, both go through FromSvg. That cuts the text just before the end of
 * the root's start tag, so that Rasterize can slip in a new size between the two halves.
 */
#include "engine/graphics/sprite.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/resources.h"
#include "engine/text/font.h"

namespace tessaro {
namespace {

constexpr std::string_view kIconPrefix = "icon:";
constexpr std::string_view kIconTypeface = "MaterialIcons-Regular";
constexpr int kIconSize = 96;

/// The number that an attribute of a start tag begins with, or 0.
float NumberAttribute(std::string_view tag, std::string_view name) {
  const std::string key = fmt::format("{}=", name);
  for (std::size_t at = tag.find(key, 1); at != std::string_view::npos; at = tag.find(key, at + 1)) {
    // Space must come before the name, or "width" would be found inside "stroke-width". The search
    // starts at 1 so that there is a character before it.
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    // Skips the opening quote; the minimum keeps substr from throwing when the tag ends here.
    // "64px" reads as 64, and text that is no number leaves 0.
    const std::string_view value = tag.substr(std::min(at + key.size() + 1, tag.size()));
    float number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
  }
  return 0;
}

std::unique_ptr<Sprite> LoadIcon(const Resources& resources, std::string_view name) {
  const std::unique_ptr<Font> typeface = Font::Load(resources, kIconTypeface);
  if (!typeface) return nullptr;
  // The typeface has a ligature for each icon's name.
  const std::vector<ShapedGlyph> glyphs = typeface->Shape(name, Ligatures::On);
  // A name without a ligature usually comes out as several glyphs. A single letter gives one glyph
  // without being an icon.
  if (glyphs.size() != 1 || name.size() == 1) return nullptr;
  const std::string outline = typeface->SvgPath(glyphs.front().Index, kIconSize);
  if (outline.empty()) return nullptr;
  // Font outlines have y pointing up and SVG has it pointing down, so the matrix maps y to 96 - y.
  return Sprite::FromSvg(fmt::format(
      R"svg(<svg width="{0}" height="{0}"><path transform="matrix(1 0 0 -1 0 {0})" fill="#fff" d="{1}"/></svg>)svg",
      kIconSize, outline));
}

}  // namespace

std::unique_ptr<Sprite> Sprite::Load(const Resources& resources, std::string_view name) {
  if (name.starts_with(kIconPrefix)) return LoadIcon(resources, name.substr(kIconPrefix.size()));
  std::optional<std::string> svg = resources.Read(fmt::format("images/{}.svg", name));
  return svg ? FromSvg(std::move(*svg)) : nullptr;
}

std::unique_ptr<Sprite> Sprite::FromSvg(std::string svg) {
  const std::size_t start = svg.find("<svg");
  std::size_t end = svg.find('>', start);
  // Also catches text without an svg element, since a search from npos finds nothing.
  if (end == std::string::npos) return nullptr;
  // A root that closes itself is cut before the slash, so that added attributes stay inside the
  // tag.
  if (svg[end - 1] == '/') --end;

  std::unique_ptr<Sprite> sprite(new Sprite);
  std::string& root = sprite->_head = svg.substr(start, end - start);
  sprite->_tail = std::move(svg.erase(0, end));
  const Vec2 size = sprite->_size = {NumberAttribute(root, "width"), NumberAttribute(root, "height")};
  if (!(size.x > 0 && size.y > 0)) return nullptr;
  // At most half the shorter side, so that opposite rims cannot overlap: 20 for art of 100 by 40.
  sprite->_border = std::clamp(NumberAttribute(root, "data-border"), 0.0F, std::min(size.x, size.y) / 2);
  sprite->_maxPixels = static_cast<int>(NumberAttribute(root, "data-max-pixels"));
  // Without a viewBox, a new width and height would change the visible area but not scale the art.
  if (root.find("viewBox") == std::string::npos) root += fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
  return sprite;
}

Bitmap Sprite::Rasterize(Vec2Int size) const {
  // Of two attributes with one name, the decoder takes the later.
  std::optional<Bitmap> bitmap = Bitmap::FromSvg(
      fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="none"{})", _head, size.x, size.y, _tail));
  // Art that cannot be decoded at this size gives a fresh bitmap of the size asked for, so callers
  // can count on the dimensions.
  return bitmap && bitmap->Size() == size ? std::move(*bitmap) : Bitmap(size);
}

}  // namespace tessaro
