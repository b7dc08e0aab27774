#pragma once

#include <string_view>

#include "engine/canvas/canvas_group.h"
#include "engine/tween/sequence.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_label.h"

namespace tessaro {

/// The card at the head of a completion popup: a badge that is stamped on beside a word of praise.
class CelebrationView : public Behaviour {
 public:
  /// A completion popup keeps to the places of the two bars, so that the finished picture shows between its parts.
  struct Frame {
    CelebrationView& Celebration;
    /// A row in the card that names the level. What is added to it stands at its right end.
    Object& CaptionRow;
    /// A column at the foot of the screen, which grows upward with its content. About 200 units of that leave even the
    /// tallest picture clear.
    Object& Sheet;
  };

  /// Makes `root` a completion popup. Without a key, its title is picked at random for each showing.
  static Frame BuildPopup(Object& root, std::string_view titleKey = {});

  /// The badge comes from `rise` units below its place.
  void Play(Color badgeColor, float rise = 0);

 private:
  void BuildBadge(Object& card);

  UiLabel* _label = nullptr;
  UiImage* _badge = nullptr;
  CanvasGroup* _badgeGroup = nullptr;
  Sequence _sequence;
};

}  // namespace tessaro
