#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "ui/highlights/highlight_notification.h"

namespace tessaro {

/// The interface's active objects of one name, for what a player sees but a `Snapshot` does not tell.
inline std::vector<Object*> ActiveObjects(std::string_view name) {
  std::vector<Object*> objects;
  for (const Canvas* canvas : Canvases::Instance().BottomToTop()) {
    canvas->GetObject().ForEachActive([&](Object& object) {
      if (object.Name() == name) objects.push_back(&object);
    });
  }
  return objects;
}

/// Whether a notification bubble hops on the button of this name.
inline bool HasBubble(std::string_view buttonName) {
  bool hasBubble = false;
  ActiveObjects(buttonName).at(0)->ForEachActive([&](Object& part) {
    if (const auto* bubble = part.Get<HighlightNotification>()) hasBubble |= bubble->IsEnabled();
  });
  return hasBubble;
}

}  // namespace tessaro
