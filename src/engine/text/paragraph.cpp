/*
 * Cuts a shaped text into words once, then packs them greedily into lines for whatever width is
 * asked. ForEachLine alone decides where lines end: Break collects what it yields, Measure sums up
 * the room, and BalancedWidth measures repeatedly to search for a narrower width.
 */
#include "engine/text/paragraph.h"

#include <algorithm>

namespace tessaro {
namespace {

// Room above the capitals for accents, and as much below the baseline for descenders: centred text looks centred.
constexpr float kOvershoot = 0.2F;
constexpr float kBalancePrecision = 0.25F;

}  // namespace

Paragraph::Paragraph(const Font& font, std::string_view text)
    : _glyphs(font.Shape(text)), _lineHeight(font.LineHeight()), _capHeight(font.CapHeight()) {
  bool mayBreak = false;
  for (std::size_t i = 0; i < _glyphs.size(); ++i) {
    const char character = text[_glyphs[i].Byte];
    const bool isBlank = character == ' ' || character == '\n';
    // A newline closes its word for good, so a second one in a row opens an empty word, which
    // becomes an empty line.
    if (_words.empty() || _words.back().EndsLine || (mayBreak && !isBlank)) _words.push_back({.Begin = i, .End = i});

    Word& word = _words.back();
    // A hyphen that opens a word is no place to break: "-5" stays whole, while "well-known" may
    // part after its hyphen.
    mayBreak = isBlank || (character == '-' && word.End > word.Begin);
    word.EndsLine = character == '\n';
    if (isBlank) {
      word.SpaceAfter += _glyphs[i].Advance;
    } else {
      word.End = i + 1;
      word.Width += _glyphs[i].Advance;
    }
  }
}

template <class Callback>
void Paragraph::ForEachLine(float width, Callback onLine) const {
  for (auto word = _words.begin(); word != _words.end(); ++word) {
    const std::size_t begin = word->Begin;
    float used = word->Width;
    while (!word->EndsLine && word + 1 != _words.end()) {
      // The space counts only when another word follows it on the line, so blanks at a line's end
      // add no width.
      const float withNext = used + word->SpaceAfter + word[1].Width;
      if (withNext > width) break;
      used = withNext;
      ++word;
    }
    onLine(Line{std::span(_glyphs).subspan(begin, word->End - begin), used});
  }
}

std::vector<Paragraph::Line> Paragraph::Break(float width) const {
  std::vector<Line> lines;
  ForEachLine(width, [&](const Line& line) { lines.push_back(line); });
  return lines;
}

Vec2 Paragraph::Measure(float width) const {
  Vec2 size(0);
  std::size_t index = 0;
  ForEachLine(width, [&](const Line& line) { size = {std::max(size.x, line.Width), Baseline(index++) + kOvershoot}; });
  return size;
}

float Paragraph::BalancedWidth(float width) const {
  const Vec2 size = Measure(width);
  float tooNarrow = 0;
  float enough = std::min(size.x, width);
  // `enough` keeps the line count throughout, while `tooNarrow` rises only to widths that add a
  // line.
  while (enough - tooNarrow > kBalancePrecision) {
    const float middle = (tooNarrow + enough) / 2;
    (Measure(middle).y > size.y ? tooNarrow : enough) = middle;
  }
  return enough;
}

float Paragraph::Baseline(std::size_t line) const { return kOvershoot + _capHeight + line * _lineHeight; }

}  // namespace tessaro
