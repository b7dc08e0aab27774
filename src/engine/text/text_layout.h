#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"

namespace tessaro {

class Paragraph;

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Middle, Bottom };

/// How a text is fitted into its box. Sizes are canvas units to the em.
struct TextFormat {
  float MaxSize = 48;
  float MinSize = 16;
  TextAlignment Alignment = TextAlignment::Center;
  VerticalTextAlignment VerticalAlignment = VerticalTextAlignment::Middle;
  bool Wraps = true;
};

/// A text set in a box at the largest size that fits. Places count from the box's bottom left corner.
struct TextLayout {
  struct Glyph {
    std::uint32_t Index;
    Vec2 Pen;
  };

  /// The part of a link that lies on one line.
  struct LinkRun {
    std::size_t Link;
    Vec2 Pen;
    float Width;
  };

  float FontSize = 0;
  bool Overflows = false;  ///< Even the least size is too large.
  std::vector<Glyph> Glyphs;
  std::vector<LinkRun> LinkRuns;

  static TextLayout Make(const Paragraph& paragraph, const std::vector<TextLink>& links, const TextFormat& format,
                         Vec2 box);

  /// The room that the text takes in a box of that width and any height.
  static Vec2 Measure(const Paragraph& paragraph, const TextFormat& format, float width);
};

}  // namespace tessaro
