/*
 * Measures what objects would like to be and passes sizes down the tree. ApplyLayouts visits
 * parents before children, so an object's rectangle is already set by the layout above when its
 * own fitter and layout run. The measuring functions ask the layouts, which in turn measure their
 * items, so wishes come up from below while sizes go down.
 */
#include "engine/layout/layout.h"

#include "engine/canvas/graphic.h"
#include "engine/layout/layout_element.h"

namespace tessaro {

void Layout::Place(Object& item, Vec2 offset, Vec2 size) {
  RectTransform& rect = item.Rect();
  // Offsets count downward but the rectangle's y points up. An offset of (10, 20) and a size of
  // (100, 50) put the bottom left at (10, -70) from the parent's top left; a pivot in the middle
  // then stands at (60, -45).
  const Vec2 bottomLeft(offset.x, -offset.y - size.y);
  rect.SetAnchors({0, 1}, {0, 1}).SetSizeDelta(size).SetAnchoredPosition(bottomLeft + size * rect.Pivot());
}

bool Layout::IsItem(const Object& child) {
  if (!child.IsActive()) return false;
  const auto* element = child.Get<LayoutElement>();
  return element == nullptr || !element->IgnoresLayout();
}

void ContentFitter::Apply() const {
  Object& object = GetObject();
  RectTransform& rect = object.Rect();
  // The anchors already give the object this share of its parent, and the size delta is added to
  // it. It is subtracted below so that the sum is the preferred size.
  const Vec2 anchored = object.ParentRect().Size() * (rect.AnchorMax() - rect.AnchorMin());
  if (_fit != Fit::Height) rect.SetSizeDelta({PreferredWidthOf(object) - anchored.x, rect.SizeDelta().y});
  // The height comes second, because it is measured at the width that has just been set.
  if (_fit != Fit::Width) {
    rect.SetSizeDelta({rect.SizeDelta().x, PreferredHeightOf(object, rect.Size().x) - anchored.y});
  }
}

float PreferredWidthOf(const Object& object) {
  const auto* element = object.Get<LayoutElement>();
  if (element != nullptr && element->PreferredWidth()) return *element->PreferredWidth();
  if (const auto* layout = object.Get<Layout>()) return layout->PreferredWidth();
  const auto* graphic = object.Get<Graphic>();
  return graphic != nullptr ? graphic->PreferredWidth() : 0;
}

float PreferredHeightOf(const Object& object, float width) {
  const auto* element = object.Get<LayoutElement>();
  if (element != nullptr && element->PreferredHeight()) return *element->PreferredHeight();
  if (const auto* layout = object.Get<Layout>()) return layout->PreferredHeight(width);
  const auto* graphic = object.Get<Graphic>();
  return graphic != nullptr ? graphic->PreferredHeight(width) : 0;
}

void ApplyLayouts(Object& root) {
  root.ForEachActive([](Object& object) {
    // The fitter goes first, since it may change the size that the layout then divides.
    if (const auto* fitter = object.GetRunning<ContentFitter>()) fitter->Apply();
    if (auto* layout = object.GetRunning<Layout>()) layout->Arrange(object.Rect().Size());
  });
}

}  // namespace tessaro
