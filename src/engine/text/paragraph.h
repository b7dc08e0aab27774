#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace tessaro {

/// A shaped text that can be broken into lines of any width: after spaces and hyphens, never inside a word. Lengths
/// are in ems, so one paragraph serves every font size.
class Paragraph {
 public:
  struct Line {
    std::span<const ShapedGlyph> Glyphs;
    float Width = 0;
  };

  Paragraph() = default;
  Paragraph(const Font& font, std::string_view text);

  /// A word wider than `width` gets a line of its own and sticks out.
  std::vector<Line> Break(float width) const;

  /// The room that the lines take when broken at `width`.
  Vec2 Measure(float width) const;

  /// The least width that needs no more lines than `width` does. Lines broken there are of like length.
  float BalancedWidth(float width) const;

  /// How far the baseline of a line lies below the top of the text.
  float Baseline(std::size_t line) const;

 private:
  struct Word {
    std::size_t Begin = 0;
    std::size_t End = 0;
    float Width = 0;
    float SpaceAfter = 0;
    bool EndsLine = false;
  };

  template <class Callback>
  void ForEachLine(float width, Callback onLine) const;

  std::vector<ShapedGlyph> _glyphs;
  std::vector<Word> _words;
  float _lineHeight = 0;
  float _capHeight = 0;
};

}  // namespace tessaro
