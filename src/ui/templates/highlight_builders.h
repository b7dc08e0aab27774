#pragma once

#include "ui/highlights/highlight_glint.h"
#include "ui/highlights/highlight_notification.h"
#include "ui/highlights/highlight_scale_bounce.h"

namespace tessaro {

/// A stripe of light that sweeps over a button.
HighlightGlint& AddGlint(Object& button);

/// A bubble with an exclamation mark at the top right corner of an object, not yet moving.
Object& AddBubble(Object& owner);

/// A hopping bubble, which is seen only while the highlight runs.
HighlightNotification& AddNotification(Object& owner);

}  // namespace tessaro
