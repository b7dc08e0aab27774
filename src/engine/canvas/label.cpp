/*
 * Lays out text in a rectangle, draws it with underlined links, and finds the link under a point.
 * A change of text or font rebuilds the paragraph and drops the cached layout. The next paint,
 * link search or size query makes a new one for its box and keeps it for the others. Preferred
 * sizes are measured from the paragraph and leave that cache alone.
 */
#include "engine/canvas/label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/canvas_plane.h"
#include "engine/scene/object.h"

namespace tessaro {
namespace {

// In ems from the baseline.
constexpr float kUnderlineDrop = 0.12F;
constexpr float kUnderlineThickness = 0.06F;
constexpr Vec2 kLinkReachBelow(0.25F, 0.5F);
constexpr Vec2 kLinkReachAbove(0.25F, 1.2F);
constexpr float kLinkMiddle = 0.35F;

// A rectangle that follows a moving parent changes its size by rounding errors.
constexpr float kBoxTolerance = 0.01F;

// Pens come in canvas units and are scaled to pixels here. The glyph is asked for at its size in
// pixels, so its texels are drawn one to one.
void PaintGlyphs(Painter& painter, const CanvasPlane& plane, const TextLayout& layout, const Font& font, Color tint) {
  const Vec2 origin = plane.Snap(plane.Bounds.Min);
  for (const TextLayout::Glyph& glyph : layout.Glyphs) {
    const Vec2 pen = glyph.Pen * plane.PixelsPerUnit;
    // Half a phase is added so that cutting off below rounds to the nearest phase. With four
    // phases, a pen at 10.9 becomes 11.025 and lands on pixel 11 at phase 0.
    const float x = pen.x + 0.5F / Atlas::kGlyphPhases;
    // For an x just below zero the fraction can round up to 1, which would give a phase one past
    // the last.
    const int phase = std::min(static_cast<int>(glm::fract(x) * Atlas::kGlyphPhases), Atlas::kGlyphPhases - 1);
    const auto [texels, offset] =
        painter.GetAtlas().FindGlyph(font, glyph.Index, layout.FontSize * plane.PixelsPerUnit, phase);
    const Vec2 corner = origin + Vec2(std::floor(x), std::round(pen.y)) + offset;
    painter.DrawRect(plane.ToScreen, {corner, corner + texels.Size()}, texels, tint);
  }
}

void PaintUnderlines(Painter& painter, const CanvasPlane& plane, const TextLayout& layout, Color tint) {
  const float em = layout.FontSize * plane.PixelsPerUnit;
  // At least one pixel, or the line would vanish under small text.
  const float thickness = std::max(std::round(kUnderlineThickness * em), 1.0F);
  // The corner is the lower one, so the thickness comes off as well. At 50 pixels to the em the
  // line lies from 6 to 9 pixels below the baseline.
  const Vec2 origin = plane.Snap(plane.Bounds.Min) - Vec2(0, std::round(kUnderlineDrop * em) + thickness);
  for (const TextLayout::LinkRun& run : layout.LinkRuns) {
    const Vec2 corner = origin + glm::round(run.Pen * plane.PixelsPerUnit);
    const Vec2 size(std::round(run.Width * plane.PixelsPerUnit), thickness);
    painter.DrawRect(plane.ToScreen, {corner, corner + size}, painter.GetAtlas().White(), tint);
  }
}

}  // namespace

void Label::SetText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  _richText = RichText::Parse(_text);
  Reshape();
}

void Label::SetFont(const Font* font) {
  if (_font == font) return;
  // Only the pointer is kept, and painting reads through it, so the font must outlive its use
  // here.
  _font = font;
  Reshape();
}

// The result points into the parsed text, so it must not be kept across a `SetText`.
const TextLink* Label::LinkAt(Vec2 pixel) const {
  const Vec2 point = Vec2(GetObject().ToLocal({pixel, 0})) - GetObject().Rect().LocalRect().Min;
  const TextLayout& layout = CurrentLayout();

  // A link reaches a little into the neighbouring lines, for a finger's sake; the nearer line wins.
  const TextLink* nearest = nullptr;
  float leastDistance = std::numeric_limits<float>::max();
  for (const TextLayout::LinkRun& run : layout.LinkRuns) {
    // Measured in ems, the reach grows and shrinks with the text.
    const Vec2 fromPen = (point - run.Pen) / layout.FontSize;
    const Rect reach{-kLinkReachBelow, Vec2(run.Width / layout.FontSize, 0) + kLinkReachAbove};
    // With lines one em apart, a point 0.9 above the lower baseline is 0.55 from that line's
    // middle and 0.45 from the upper one's, so the upper link wins.
    const float distance = std::abs(fromPen.y - kLinkMiddle);
    if (reach.Contains(fromPen) && distance < leastDistance) {
      nearest = &_richText.Links[run.Link];
      leastDistance = distance;
    }
  }
  return nearest;
}

float Label::PreferredWidth() const {
  return TextLayout::Measure(_paragraph, _format, std::numeric_limits<float>::infinity()).x;
}

float Label::PreferredHeight(float width) const { return TextLayout::Measure(_paragraph, _format, width).y; }

void Label::Paint(Painter& painter, const CanvasPlacement& placement) {
  const Color tint = TintAt(placement);
  if (tint.A <= 0 || _font == nullptr) return;
  const CanvasPlane plane(placement);
  // Tested before the layout is asked for, so a label out of view does not pay for one.
  if (!painter.MayShow(plane.ToScreen, plane.Bounds)) return;

  const TextLayout& layout = LayoutIn(placement.LocalRect.Size());
  PaintGlyphs(painter, plane, layout, *_font, tint);
  PaintUnderlines(painter, plane, layout, tint);
}

void Label::Reshape() {
  _paragraph = _font ? Paragraph(*_font, _richText.Plain) : Paragraph();
  // `LayoutIn` compares only the box and would not notice a new paragraph.
  _layout.reset();
  InvalidateLayout();
}

const TextLayout& Label::CurrentLayout() const { return LayoutIn(GetObject().Rect().LocalRect().Size()); }

// There is one cached layout, so a call with another box replaces what an earlier reference shows.
const TextLayout& Label::LayoutIn(Vec2 box) const {
  // The box is compared with the one the layout was made for, not with the last one asked for, so
  // small drifts cannot add up unnoticed.
  if (!_layout || glm::distance(box, _layoutBox) > kBoxTolerance) {
    _layout = TextLayout::Make(_paragraph, _richText.Links, _format, box);
    _layoutBox = box;
  }
  return *_layout;
}

}  // namespace tessaro
