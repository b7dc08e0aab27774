#pragma once

#include <functional>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "entity_model/contexts.h"
#include "ui/localization/localization.h"

namespace tessaro {

class AdButton;
class CanvasGroup;
class GiftView;
class LayoutElement;
class ThemeButton;
class UiButton;
class UiLabel;

/// The part of the level-complete popup that offers the level's reward, pays it, and says when the player moves on.
class LevelEndReward : public Behaviour {
 public:
  static LevelEndReward& AddTo(Object& column, std::string_view continueKey = Localization::KeyLevelCompleteContinue);

  /// Decides what the current level pays. The offer stands until the next call, whatever covers the popup meanwhile.
  void Offer();

  /// `onRewarded` is called when the player continues: at once, or when the claimed coins have flown. The buttons work
  /// only while someone listens.
  void AddRewardedListener(const Mortal& owner, std::function<void()> onRewarded);
  void RemoveRewardedListener(const Mortal& owner);
  void RemoveAllRewardedListener();

  /// What the claim button shows and pays.
  int Reward() const { return _reward; }
  void SetReward(int amount);

 private:
  enum class Choice { Continue, Claim, OpenOrDiscardGift };

  void UpdateWiring();
  void SetThemeReward(const IThemeConfig& theme);
  void ShowButtons(Choice choice);

  void OfferGift();
  void OpenGift();
  void DiscardGift();
  void Claim();

  LayoutElement* _giftParentLayout = nullptr;
  CanvasGroup* _giftParentCanvasGroup = nullptr;
  GiftView* _gift = nullptr;
  Object* _themeArea = nullptr;
  ThemeButton* _themeView = nullptr;
  UiButton* _continueButton = nullptr;
  UiButton* _claimButton = nullptr;
  UiLabel* _rewardText = nullptr;
  Object* _giftButtons = nullptr;
  AdButton* _claimGiftButton = nullptr;
  UiButton* _discardGiftButton = nullptr;
  CanvasGroup* _discardGiftCanvasGroup = nullptr;
  float _initialGiftParentLayoutHeight = 0;

  Contexts& _contexts = Contexts::sharedInstance();
  Signal<> _onRewarded;
  int _level = 0;
  int _reward = 0;
  Tween _giftTween;
  Tween _delayedContinue;
};

}  // namespace tessaro
