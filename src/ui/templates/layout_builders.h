#pragma once

#include "engine/layout/layout_element.h"
#include "engine/layout/linear_layout.h"
#include "engine/scene/object.h"
#include "ui/templates/sizes.h"

namespace tessaro {

Object& AddColumn(Object& parent, LinearLayoutStyle style = {.Spacing = kGap});
Object& AddRow(Object& parent, LinearLayoutStyle style = {.Spacing = kGap});

/// An empty object of a fixed size: a gap, or the holder of something that moves by itself.
Object& AddSlot(Object& parent, Vec2 size);

/// An empty object that takes its share of the room left in a row or column.
Object& AddFlexibleSpace(Object& parent, float share = 1);

/// The object's `LayoutElement`, which is added if it has none.
LayoutElement& LayoutOf(Object& object);

/// Fixes the size both inside and outside a layout. A layout decides a side that is given as 0.
Object& SetSize(Object& object, Vec2 size);

/// Takes the object out of its parent's layout, and returns the rectangle with which to place it.
RectTransform& Overlay(Object& object);

}  // namespace tessaro
