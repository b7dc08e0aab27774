/*
 * Walks the objects of a canvas from parent to child, carrying placement, alpha and clip rectangle
 * down, and hands the graphics that remain to a visitor. Drawing and hit testing share this walk,
 * so what is painted later also wins the touch. The running canvases are kept sorted by their
 * order and laid out together.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/clip_area.h"
#include "engine/layout/layout.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"

namespace tessaro {

namespace {

enum class Purpose { Drawing, Touching };

Rect ScreenBounds(const CanvasPlacement& placement) {
  const Rect& rect = placement.LocalRect;
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  // All four corners count, because the object may be turned: a square of 10 pixels at 45 degrees
  // spans about 14.
  for (const Vec2 corner : {rect.Min, rect.Max, Vec2(rect.Min.x, rect.Max.y), Vec2(rect.Max.x, rect.Min.y)}) {
    const Vec2 pixel = placement.ToScreen * Vec4(corner, 0, 1);
    bounds = {glm::min(bounds.Min, pixel), glm::max(bounds.Max, pixel)};
  }
  return bounds;
}

// Rectangles that lie apart give an empty one, not a negative one: 0 to 10 and 20 to 30 give 20 to
// 20.
Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.Min, b.Min);
  return {min, glm::max(min, glm::min(a.Max, b.Max))};
}

bool Overlap(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThanEqual(a.Min, b.Max)) && glm::all(glm::lessThanEqual(b.Min, a.Max));
}

void Walk(const Object& object, const CanvasPlacement& parent, std::optional<Rect> clip, Purpose purpose,
          const Canvas::Visitor& visit) {
  if (!object.IsActive()) return;
  CanvasPlacement placement{parent.ToScreen * object.LocalMatrix(parent.LocalRect),
                            object.Rect().LocalRectWithin(parent.LocalRect), parent.Alpha, parent.CanvasScale};
  if (const auto* group = object.GetRunning<CanvasGroup>()) {
    placement.Alpha *= std::clamp(group->Alpha(), 0.0F, 1.0F);
    // Either case drops the whole subtree. Touches ignore alpha, so a fully faded group still
    // catches them unless it is told not to.
    if (purpose == Purpose::Drawing ? placement.Alpha == 0 : !group->BlocksRaycasts()) return;
  }
  if (object.GetRunning<ClipArea>() != nullptr) {
    const Rect bounds = ScreenBounds(placement);
    clip = clip ? Intersection(*clip, bounds) : bounds;
  }
  auto* graphic = object.GetRunning<Graphic>();
  // A graphic outside the clip is skipped but its children are not, since they may reach beyond
  // its rectangle.
  if (graphic != nullptr && (!clip || Overlap(*clip, ScreenBounds(placement)))) visit(*graphic, placement, clip);
  for (const std::unique_ptr<Object>& child : object.Children()) Walk(*child, placement, clip, purpose, visit);
}

}  // namespace

void Canvas::SetReferenceResolution(Vec2 resolution) {
  _referenceResolution = resolution;
  FitToScreen();
}

// The smaller ratio lets the whole reference fit: 800 by 600 on a screen of 1920 by 1200 has
// ratios 2.4 and 2, so the scale is 2.
float Canvas::Scale() const {
  const Vec2 ratio = Vec2(Screen::Instance().Size()) / _referenceResolution;
  return std::min(ratio.x, ratio.y);
}

Object* Canvas::HitTest(Vec2 pixel) const {
  Object* topmost = nullptr;
  Walk(GetObject(), {}, std::nullopt, Purpose::Touching,
       [&](Graphic& graphic, const CanvasPlacement& placement, const std::optional<Rect>& clip) {
         if (!graphic.IsRaycastTarget() || (clip && !clip->Contains(pixel))) return;
         Object& object = graphic.GetObject();
         // The walk runs from bottom to top, so the last hit replaces those below it.
         if (placement.LocalRect.Contains(object.ToLocal({pixel, 0}))) topmost = &object;
       });
  return topmost != nullptr && !_takesInput ? &GetObject() : topmost;
}

void Canvas::ForEachVisible(const Visitor& visit) const {
  Walk(GetObject(), {.CanvasScale = Scale()}, std::nullopt, Purpose::Drawing, visit);
}

void Canvas::LayOut() {
  FitToScreen();
  ApplyLayouts(GetObject());
}

void Canvas::OnEnable() {
  std::vector<Canvas*>& canvases = Canvases::Instance()._canvases;
  // Among canvases of equal order, the one enabled last goes on top.
  canvases.insert(std::ranges::upper_bound(canvases, _order, {}, &Canvas::Order), this);
  FitToScreen();
}

void Canvas::OnDisable() { std::erase(Canvases::Instance()._canvases, this); }

// The size is in canvas units: a screen of 1920 by 1200 at scale 2 makes the canvas 960 by 600,
// which the local scale stretches back over the screen.
void Canvas::FitToScreen() {
  const Vec2 screen = Screen::Instance().Size();
  GetObject().Rect().SetSizeDelta(screen / Scale()).SetAnchoredPosition(screen / 2.0F);
  GetObject().SetLocalScale(Vec3(Scale()));
}

void Canvases::LayOut() const {
  Stage& stage = Stage::Instance();
  if (!stage.NeedsLayout()) return;
  for (Canvas* canvas : _canvases) canvas->LayOut();
  stage.MarkLaidOut();
}

}  // namespace tessaro
