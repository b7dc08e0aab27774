#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace tessaro {

/// An object's wishes for the layout it is in. Without one it takes the size of its own layout or graphic.
class LayoutElement : public Behaviour {
 public:
  /// A fixed size, which the layout neither stretches nor shrinks.
  std::optional<float> PreferredWidth() const { return _preferredWidth; }
  std::optional<float> PreferredHeight() const { return _preferredHeight; }
  LayoutElement& SetPreferredWidth(float width) { return Set(_preferredWidth, {width}); }
  LayoutElement& SetPreferredHeight(float height) { return Set(_preferredHeight, {height}); }
  LayoutElement& SetPreferredSize(Vec2 size) { return SetPreferredWidth(size.x).SetPreferredHeight(size.y); }

  /// The object's share of the room that its siblings leave along a row or column.
  float Flexibility() const { return _flexibility; }
  LayoutElement& SetFlexibility(float share) { return Set(_flexibility, share); }

  /// The layout leaves the object to its own anchors.
  bool IgnoresLayout() const { return _ignoresLayout; }
  LayoutElement& SetIgnoresLayout(bool ignores) { return Set(_ignoresLayout, ignores); }

 private:
  template <class T>
  LayoutElement& Set(T& field, const T& value) {
    SetAndInvalidateLayout(field, value);
    return *this;
  }

  std::optional<float> _preferredWidth;
  std::optional<float> _preferredHeight;
  float _flexibility = 0;
  bool _ignoresLayout = false;
};

}  // namespace tessaro
