/*
 * Goes through the frame's items once for each area and copies the vertices of those that overlap
 * it, so an item over two areas is copied twice. Neighbouring items share a call when scissor and
 * texture agree.
 */
#include "engine/graphics/draw_plan.h"

namespace tessaro {

void DrawPlan::Make(const DrawList& frame, std::span<const PixelRect> areas) {
  _size = frame.Size;
  _background = frame.Background;
  _vertices.clear();
  _calls.clear();
  _areas.clear();
  for (const PixelRect& area : areas) {
    PlannedArea& planned = _areas.emplace_back(PlannedArea{area, static_cast<int>(_calls.size())});
    for (const DrawItem& item : frame.Items) {
      if (!item.Bounds.Overlaps(area)) continue;
      const PixelRect scissor = item.Clip ? Intersection(area, ToPixels(*item.Clip)) : area;
      // Vertices are appended in item order, so a larger count takes in the next item. Checking
      // `CallCount` keeps a call from running on from the area before.
      if (planned.CallCount > 0 && _calls.back().Scissor == scissor && _calls.back().Picture == item.Picture) {
        _calls.back().Count += item.Count;
      } else {
        _calls.push_back({static_cast<int>(_vertices.size()), item.Count, scissor, item.Picture});
        ++planned.CallCount;
      }
      const auto first = frame.Vertices.begin() + item.First;
      _vertices.insert(_vertices.end(), first, first + item.Count);
    }
  }
}

}  // namespace tessaro
