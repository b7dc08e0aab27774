#pragma once

#include "ui/modal/modal_ui_page.h"

namespace tessaro {

class AdButton;
class GiftView;
class UiButton;
class UiLabel;

/// Offers the gift for coming back: as it is, or multiplied for a video.
class LoginGiftPopupView : public ModalUiPopup, public IUiPopupDelegate {
 public:
  static void Build(Object& root);

  void Link(Contexts& contexts, GameEntity entity) override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  int DefaultReward() const;
  int AdReward() const;
  void ShowRewards(int defaultReward, int adReward);
  void EnableButtons(bool isEnabled);
  void ClaimReward(int amount, const Object& source);

  GiftView* _gift = nullptr;
  UiButton* _claimButton = nullptr;
  AdButton* _adButton = nullptr;
  UiLabel* _defaultRewardText = nullptr;
  UiLabel* _adRewardText = nullptr;
};

}  // namespace tessaro
