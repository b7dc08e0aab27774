#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "engine/tween/tween.h"
#include "engine/video/video_player.h"
#include "ui/widgets/ui_label.h"

namespace tessaro {

struct XpromoEntry;

/// A card that plays the clips of the maker's other games in turn, and opens the store page of the one on show.
class XpromoView : public Behaviour, public IPointerHandler {
 public:
  static constexpr Vec2 kSize{300, 372};

  /// Adds a holder of `kSize` with the card in it. The card slides in whenever the holder becomes active.
  static Object& AddTo(Object& parent);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  tessaro::VideoPlayer* VideoPlayer = nullptr;
  UiLabel* Title = nullptr;
  Vec2 ShowAnimationPositionOffset{600, -400};
  Vec3 ShowAnimationRotationOffset{0, 0, -180};

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _tween.Kill(); }

 private:
  void ShowXpromoEntry(const XpromoEntry& entry);
  void ShowAnimation();
  void OnVideoComplete();

  /// Stands in for a clip that cannot be played.
  Object* _missingClipIcon = nullptr;
  Vec2 _initialPosition{0};
  Vec3 _initialRotation{0};
  Vec3 _initialScale{1};
  std::vector<const XpromoEntry*> _xpromoEntries;
  std::size_t _currentEntry = 0;
  Tween _tween;
};

}  // namespace tessaro
