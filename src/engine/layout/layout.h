#pragma once

#include "engine/scene/object.h"

namespace tessaro {

/// Sets the rectangles of its object's active children. A child that moves by itself needs a holder to sit in.
class Layout : public Behaviour {
 public:
  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight(float width) const = 0;
  virtual void Arrange(Vec2 size) = 0;

 protected:
  template <class Visit>
  void ForEachItem(const Visit& visit) const {
    for (const std::unique_ptr<Object>& child : GetObject().Children()) {
      if (IsItem(*child)) visit(*child);
    }
  }

  /// `offset` counts rightward and downward from the top left corner.
  static void Place(Object& item, Vec2 offset, Vec2 size);

 private:
  static bool IsItem(const Object& child);
};

/// Makes an object that is in no layout as tall, or as wide, as its own layout or graphic would like.
class ContentFitter : public Behaviour {
 public:
  enum class Fit { Height, Width, Both };

  explicit ContentFitter(Fit fit = Fit::Height) : _fit(fit) {}

  void Apply() const;

 private:
  Fit _fit;
};

/// What an object would like: its `LayoutElement`'s size, or else its layout's, or else its graphic's.
float PreferredWidthOf(const Object& object);
float PreferredHeightOf(const Object& object, float width);

/// Runs the fitters and layouts of an object and of all below it.
void ApplyLayouts(Object& root);

}  // namespace tessaro
