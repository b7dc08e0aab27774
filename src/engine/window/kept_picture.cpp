#include "engine/window/kept_picture.h"

namespace tessaro {

void KeptPicture::Update() {
  const DrawList& frame = _painter.Paint();
  if (!_target || _target->Size() != frame.Size) _target.emplace(frame.Size, kSamples, _resolved);
  const std::span<const PixelRect> areas = _damage.Compare(frame);
  if (areas.empty()) return;
  _plan.Make(frame, areas);
  _gpu.Load(_plan, _painter.GetAtlas());
  // Some drivers let a multisampled triangle spill a pixel past the left and bottom edges of the scissor. Resolving
  // each area before the next is drawn keeps that out of the picture.
  for (const PlannedArea& area : _plan.Areas()) {
    _target->Bind();
    _gpu.DrawArea(_plan, area);
    _target->Resolve(area.Area);
  }
}

}  // namespace tessaro
