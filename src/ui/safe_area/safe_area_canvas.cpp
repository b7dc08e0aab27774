/*
 * Applies a change of the safe area to the canvas's reference resolution and to the preferred
 * heights of its spacers.
 */
#include "ui/safe_area/safe_area_canvas.h"

#include "app/safe_area/safe_area_util.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"

namespace tessaro {

void SafeAreaCanvas::OnAnySafeArea(AppEntity, int top, int bottom, int left, int right) {
  // The factor is read without a check, so it must be set before the safe area is reported.
  GetObject().Get<Canvas>()->SetReferenceResolution(
      Contexts::sharedInstance().app().safeAreaFactor().RequiredCanvasSize);
  for (const auto& [spacer, inset] : {std::pair{Top, top}, {Bottom, bottom}, {Left, left}, {Right, right}}) {
    // Spacers are optional, and an unset one is skipped.
    if (spacer != nullptr) spacer->SetPreferredHeight(static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(inset)));
  }
}

}  // namespace tessaro
