#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/core/run_instance.h"
#include "engine/scene/object.h"

namespace tessaro {

/// The root of a tree of graphics that covers the screen. It is scaled so that the whole reference resolution fits;
/// a screen of another shape shows more units one way.
class Canvas : public Behaviour {
 public:
  /// A canvas of a higher `order` lies over one of a lower.
  Canvas(int order, Vec2 referenceResolution) : _order(order), _referenceResolution(referenceResolution) {}

  int Order() const { return _order; }

  void SetReferenceResolution(Vec2 resolution);
  /// Pixels per canvas unit.
  float Scale() const;

  /// While off, the canvas swallows the touches that hit it and tells no handler.
  void SetTakesInput(bool takesInput) { _takesInput = takesInput; }

  /// The object of the topmost raycast target at a screen point, or null when the point falls through.
  Object* HitTest(Vec2 pixel) const;

  using Visitor = std::function<void(Graphic&, const CanvasPlacement&, const std::optional<Rect>& clip)>;
  /// Visits the graphics that can be seen, from the bottom to the top. `clip` is in screen pixels.
  void ForEachVisible(const Visitor& visit) const;

  /// Brings the canvas's own rectangle and all its layouts up to date.
  void LayOut();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitToScreen();

  int _order;
  Vec2 _referenceResolution;
  bool _takesInput = true;
};

/// The running canvases.
class Canvases : public RunInstance<Canvases> {
 public:
  std::span<Canvas* const> BottomToTop() const { return _canvases; }

  /// Lays every canvas out, if anything has changed that could matter.
  void LayOut() const;

 private:
  friend class Canvas;

  std::vector<Canvas*> _canvases;
};

}  // namespace tessaro
