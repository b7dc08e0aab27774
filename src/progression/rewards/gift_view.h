#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace tessaro {

class UiImage;

/// A gift box that bobs in front of turning rays until it is opened.
class GiftView : public Behaviour {
 public:
  /// `height` includes the room in which the box bobs.
  static GiftView& AddTo(Object& parent, float height);

  /// Closes the box, and lets it bob from its resting place.
  void Bob();
  /// Brings the box to rest and shows the coins in it.
  void Open();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartBobbing();

  UiImage* _box = nullptr;
  Object* _rays = nullptr;
  bool _isOpen = false;
  Tween _idleTween;
  Tween _raysTween;
};

}  // namespace tessaro
