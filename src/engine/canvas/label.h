#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/text/paragraph.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace tessaro {

/// Shows UTF-8 text at the largest size that fits its rectangle without breaking a word. `<link="id">text</link>` is
/// drawn underlined. Centred and wrapping at first; without a font it shows nothing.
class Label : public Graphic {
 public:
  /// With its markup.
  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);

  /// As the player reads it.
  const std::string& PlainText() const { return _richText.Plain; }

  void SetFont(const Font* font);

  /// The bounds of the automatic size, in canvas units to the em.
  float MaxSize() const { return _format.MaxSize; }
  void SetMaxSize(float size) { SetFormat(_format.MaxSize, size); }
  void SetMinSize(float size) { SetFormat(_format.MinSize, size); }

  void SetAlignment(TextAlignment alignment) { SetFormat(_format.Alignment, alignment); }
  void SetVerticalAlignment(VerticalTextAlignment alignment) { SetFormat(_format.VerticalAlignment, alignment); }

  /// While off, only a line feed ends a line.
  void SetWraps(bool wraps) { SetFormat(_format.Wraps, wraps); }

  /// The size that the text has in the present rectangle.
  float FontSize() const { return CurrentLayout().FontSize; }

  /// Whether the text sticks out of the rectangle even at the least size.
  bool Overflows() const { return CurrentLayout().Overflows; }

  /// The link at a screen point, or null.
  const TextLink* LinkAt(Vec2 pixel) const;

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Paint(Painter& painter, const CanvasPlacement& placement) override;

 private:
  template <class T>
  void SetFormat(T& field, T value) {
    if (field != value) _layout.reset();
    SetAndInvalidateLayout(field, value);
  }

  void Reshape();
  const TextLayout& CurrentLayout() const;
  const TextLayout& LayoutIn(Vec2 box) const;

  std::string _text;
  const Font* _font = nullptr;
  TextFormat _format;
  RichText _richText;
  Paragraph _paragraph;

  mutable std::optional<TextLayout> _layout;
  mutable Vec2 _layoutBox{0};
};

}  // namespace tessaro
