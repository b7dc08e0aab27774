#pragma once

#include "sdk/ads/ad_mediation.h"
#include "sdk/ads/local/ad_canvas.h"

namespace tessaro {

/// The strip that stands where a banner ad would. It keeps quiet by taking its colours from the camera's background.
class PlaceholderBanner : public Behaviour {
 public:
  static void Build(Object& root, AdCanvas& canvas, BannerPlacement placement);

 protected:
  void OnEnable() override { MatchBackground(); }
  void OnUpdate() override { MatchBackground(); }

 private:
  void MatchBackground();

  Image* _face = nullptr;
  Image* _tag = nullptr;
  Label* _tagText = nullptr;
  Label* _text = nullptr;
};

}  // namespace tessaro
