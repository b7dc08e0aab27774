/*
 * Runs the popup after a completed level, from the celebration to the next level. Link reads the
 * level, offers the reward and plays the celebration; the reward's listener then calls the virtual
 * Continue, which leads to CloseAndStartLevel. After the transition delay MoveOn picks one of
 * three ways: the tier selector, the rating popup with the next level, or an interstitial before
 * it.
 */
#include "screens/level_complete/level_complete_popup_view.h"

#include "app/config/game_config.h"
#include "app/config/view_config.h"
#include "app/views/view_game_context_extension.h"
#include "progression/money/money_view.h"
#include "progression/rewards/level_end_reward.h"
#include "puzzle/flow/celebration_view.h"
#include "puzzle/flow/level_requests.h"
#include "puzzle/selectors/selector_parts.h"
#include "services/ads/ad_service.h"
#include "services/xpromo/xpromo_view.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

/// After this level every new player is shown the tiers.
constexpr int kTierBreakLevel = 4;

}  // namespace

void LevelCompletePopupView::Build(Object& root) {
  root.Add<LevelCompletePopupView>().BuildPage({}, Localization::KeyLevelCompleteContinue);
}

Object& LevelCompletePopupView::BuildPage(std::string_view titleKey, std::string_view continueKey) {
  const CelebrationView::Frame frame = CelebrationView::BuildPopup(GetObject(), titleKey);
  _celebration = &frame.Celebration;
  MoneyView::AddTo(frame.CaptionRow, true);
  _reward = &LevelEndReward::AddTo(frame.Sheet, continueKey);

  // It stands on the sheet's edge, where it hides no more than a corner of the picture.
  _xPromoTransform = &XpromoView::AddTo(frame.Sheet);
  // The promo's bottom right corner is pinned to the sheet's top right one, a small gap higher.
  Overlay(*_xPromoTransform).Pin({1, 1}, XpromoView::kSize, {0, kSmallGap}).SetPivot({1, 0});
  _xPromoTransform->SetActive(false);
  return frame.Sheet;
}

void LevelCompletePopupView::Link(Contexts& contexts, GameEntity entity) {
  ModalUiPopup::Link(contexts, entity);
  _inputEntity.Create(contexts.input()).AddAnyStartLevelListener(*this);
  // Needs a current level. The number is kept because the badge colour, the promo and MoveOn
  // depend on it.
  _level = contexts.game().currentLevel().Value;
  _reward->Offer();
  _celebration->Play(BadgeColor(_level));

  const IGameConfig& config = contexts.config().game();
  // With a minimum of 10 and a frequency of 5, the promo first shows at level 15, as 10 itself is
  // excluded. The frequency must not be 0.
  _xPromoTransform->SetActive(_level > config.MinLevelCompleteXpromo &&
                              _level % config.LevelCompleteXpromoFrequency == 0);
}

void LevelCompletePopupView::OnDestroyed(GameEntity entity) {
  ModalUiPopup::OnDestroyed(entity);
  _inputEntity.Reset();
}

void LevelCompletePopupView::AddListeners() {
  _reward->AddRewardedListener(*this, [this] { Continue(); });
}

void LevelCompletePopupView::RemoveListeners() { _reward->RemoveRewardedListener(*this); }

void LevelCompletePopupView::CloseAndStartLevel(int level) {
  Close();
  _contexts.game().isLevelTransition(true);
  // Keeps a further reward callback from calling Continue again while the delay runs.
  _reward->RemoveAllRewardedListener();
  // A pooled view lives for the run, so the call outlasts the popup.
  DelayedCall(*this, _contexts.config().view().LevelTransitionDuration, [this, level] { MoveOn(level); });
}

void LevelCompletePopupView::MoveOn(int level) {
  GameContext& game = _contexts.game();
  // The tier break is tested first, so a rating due at the same level is passed over.
  if (IsAtTierBreak()) {
    // Without a current level, Play in the main menu opens the tier selector instead of resuming.
    if (game.hasCurrentLevel()) game.RemoveCurrentLevel();
    // No level is requested on this path, so the flag raised in CloseAndStartLevel is lowered
    // here.
    game.isLevelTransition(false);
    PauseInMainMenu(_contexts);
    ViewGameContextExtension::CreateGameScreen(game, "LevelTierSelectorScreen", true);
  } else if (IsRatingDue()) {
    ViewGameContextExtension::CreateGamePopup(game, "RateUsPopup", true);
    RequestLevel(_contexts, level);
  } else {
    AdService::Instance().ShowInterstitial(*this, "Continue", [this, level] { RequestLevel(_contexts, level); });
  }
}

bool LevelCompletePopupView::IsAtTierBreak() const {
  const int lastTier = _contexts.config().game().LevelTiers.back();
  // With a last tier of 100, level 99 is a break while fewer than 100 levels are completed.
  // LevelTiers must not be empty.
  return _level == kTierBreakLevel || (_level + 1 == lastTier && _contexts.game().completedLevels().Value < lastTier);
}

bool LevelCompletePopupView::IsRatingDue() const {
  const IGameConfig& config = _contexts.config().game();
  const int sinceFirst = _contexts.game().completedLevels().Value + 1 - config.RatePopupLevelStart;
  // With a start of 15 and an interval of 10, it is due at 14 and 24 completed levels. At 4 the
  // difference is -10, whose remainder is also 0, so the sign is checked first.
  return !_contexts.app().isAppRated() && sinceFirst >= 0 && sinceFirst % config.RatePopupLevelInterval == 0;
}

}  // namespace tessaro
