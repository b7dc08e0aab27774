#include "engine/window/kept_picture.h"

namespace tessaro {

void KeptPicture::Update() {
  const DrawList& frame = _painter.Paint();
  if (!_target || _target->Size() != frame.Size) _target.emplace(frame.Size, kSamples, _resolved);
  const std::span<const PixelRect> areas = _damage.Compare(frame);
  if (areas.empty()) return;
  _plan.Make(frame, areas);
  _target->Bind();
  _gpu.Draw(_plan, _painter.GetAtlas());
  for (const PixelRect& area : areas) _target->Resolve(area);
}

}  // namespace tessaro
