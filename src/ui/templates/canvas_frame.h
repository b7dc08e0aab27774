#pragma once

#include "app/views/engine_view.h"

namespace tessaro {

/// Makes `root` a canvas that keeps clear of the unsafe bands and of the banner, with a dimming for its popups.
/// Returns the view of the area that is left, under which the canvas's views are placed.
EngineView& BuildCanvasFrame(Object& root, int order, Vec2 referenceResolution);

}  // namespace tessaro
