/*
 * Paints the stage into a draw list, finds the areas that differ, and draws just those into the
 * target.
 */
#include "engine/window/kept_picture.h"

namespace tessaro {

void KeptPicture::Update() {
  const DrawList& frame = _painter.Paint();
  if (!_target || _target->Size() != frame.Size) _target.emplace(frame.Size, _store);
  const std::span<const PixelRect> areas = _damage.Compare(frame);
  if (areas.empty()) return;
  _plan.Make(frame, areas);
  _target->Bind();
  _gpu.Draw(_plan, _painter.GetAtlas());
}

}  // namespace tessaro
