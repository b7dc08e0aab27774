/*
 * Sets a paragraph in a box: picks a font size, breaks the lines at that size, then places each
 * glyph and each stretch of a link. The paragraph works in ems and the box in canvas units, so
 * widths are divided by the size on the way in and results multiplied by it on the way out. Make
 * and Measure share the same size search, so a box made from a measurement leads to the same
 * wrapping.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/paragraph.h"

namespace tessaro {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

// A box that was sized by measuring the text must hold it in spite of rounding.
constexpr float kTolerance = 0.05F;

float LineWidthInEms(const TextFormat& format, float width, float size) {
  return format.Wraps ? (width + kTolerance) / size : kEndless;
}

Vec2 MeasureAt(const Paragraph& paragraph, const TextFormat& format, float width, float size) {
  return paragraph.Measure(LineWidthInEms(format, width, size)) * size;
}

bool Fits(const Paragraph& paragraph, const TextFormat& format, Vec2 box, float size) {
  // Lines may already be one tolerance wider than the box, as LineWidthInEms allows; the second
  // one absorbs the rounding of the division and multiplication by `size`.
  return glm::all(glm::lessThanEqual(MeasureAt(paragraph, format, box.x, size), box + 2 * kTolerance));
}

/// Shrinks in whole units, so that labels can share their rasterised glyphs.
float FittingSize(const Paragraph& paragraph, const TextFormat& format, Vec2 box) {
  if (format.MaxSize <= format.MinSize || Fits(paragraph, format, box, format.MaxSize)) return format.MaxSize;
  float fitting = format.MinSize;
  float tooLarge = format.MaxSize;
  while (tooLarge - fitting > 1) {
    // From 16 and 48 this tries 32, then 40 if that fits or 24 if not. MinSize itself is never
    // tried, so the caller must check whether the result fits.
    const float middle = std::round((fitting + tooLarge) / 2);
    (Fits(paragraph, format, box, middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

/// The share of the spare room that goes before the text: none, half or all.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
  return static_cast<float>(alignment) / 2;
}

// Walks the pen along one line. `previousLink` starts afresh with each call, so a link that wraps
// gets one run on each line it touches.
void AddLine(TextLayout& layout, const Paragraph::Line& line, Vec2 pen, const std::vector<TextLink>& links) {
  auto previousLink = links.end();
  for (const ShapedGlyph& glyph : line.Glyphs) {
    const float advance = glyph.Advance * layout.FontSize;
    layout.Glyphs.push_back({glyph.Index, pen + glyph.Offset * layout.FontSize});

    const auto link = std::ranges::find_if(links, [&](const TextLink& each) { return each.Covers(glyph.Byte); });
    if (link != links.end()) {
      if (link != previousLink) layout.LinkRuns.push_back({static_cast<std::size_t>(link - links.begin()), pen, 0});
      layout.LinkRuns.back().Width += advance;
    }
    // Set for glyphs outside links too, so that a link starts a new run after a gap.
    previousLink = link;
    pen.x += advance;
  }
}

}  // namespace

TextLayout TextLayout::Make(const Paragraph& paragraph, const std::vector<TextLink>& links, const TextFormat& format,
                            Vec2 box) {
  const float size = FittingSize(paragraph, format, box);
  TextLayout layout{.FontSize = size, .Overflows = !Fits(paragraph, format, box, size)};

  float width = LineWidthInEms(format, box.x, size);
  // Balancing adds no lines, so the size found above still fits.
  if (format.Wraps && format.Alignment == TextAlignment::Center) width = paragraph.BalancedWidth(width);
  // Y points upward, so the spare room is taken off the box's top: a text 60 high in the middle of
  // a box of 100 starts at 80.
  const float top = box.y - (box.y - paragraph.Measure(width).y * size) * ShareBefore(format.VerticalAlignment);

  const std::vector<Paragraph::Line> lines = paragraph.Break(width);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const float left = (box.x - lines[i].Width * size) * ShareBefore(format.Alignment);
    AddLine(layout, lines[i], {left, top - paragraph.Baseline(i) * size}, links);
  }
  return layout;
}

Vec2 TextLayout::Measure(const Paragraph& paragraph, const TextFormat& format, float width) {
  // With endless height only the width can make the text shrink.
  return MeasureAt(paragraph, format, width, FittingSize(paragraph, format, {width, kEndless}));
}

}  // namespace tessaro
