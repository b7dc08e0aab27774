/*
 * Builds the popup for a finished daily level and handles its two ways out. The static builders
 * call BuildPage() first, because Link() and the listeners use the widgets it stores. Link() then
 * reads the level just played from the game context and keeps its number for Continue(), which
 * requests the following level once a video has been earned. The other button leads to the main
 * menu, and both paths end by closing the popup.
 */
#include "progression/daily/daily_level_complete_popup_view.h"

#include "app/theme/theme_service.h"
#include "puzzle/flow/celebration_view.h"
#include "puzzle/flow/level_requests.h"
#include "services/ads/ad_service.h"
#include "services/tracking/tracking_service.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr float kBadgeRise = 50;
constexpr float kDescriptionSizeFactor = 0.85F;

}  // namespace

void DailyLevelCompletePopupView::BuildPage() {
  const CelebrationView::Frame frame = CelebrationView::BuildPopup(GetObject());
  _celebration = &frame.Celebration;
  if (_isLastLevel) AddImage(frame.Sheet, "illustrations/trophy", kSmallIllustrationSize);
  const std::string_view description = _isLastLevel ? Localization::KeyDailyLevelsAllCompletePopupDescription
                                                    : Localization::KeyDailyLevelsPopupDescription;
  AddParagraph(frame.Sheet, description, UiLabelStyle::PopupCopy).SizeFactor = kDescriptionSizeFactor;

  Object& buttons = AddRow(frame.Sheet, {.Spacing = kSmallGap});
  _skipOneDayButton = &AddButton(buttons, "SkipOneDayButton",
                                 {.Style = UiButtonStyle::AdButton,
                                  .Icon = "icon:play_circle_filled",
                                  .Key = Localization::KeyDailyLevelsPopupSkip});
  _backToRegularGameButton =
      &AddButton(buttons, "BackToRegularGameButton",
                 {.Style = UiButtonStyle::InGamePopUp, .Key = Localization::KeyDailyLevelsPopupContinue});
  for (const UiButton* button : {_skipOneDayButton, _backToRegularGameButton}) {
    LayoutOf(button->GetObject()).SetFlexibility(1);
  }
}

void DailyLevelCompletePopupView::Link(Contexts& contexts, GameEntity entity) {
  ModalUiPopup::Link(contexts, entity);
  const GameContext& game = contexts.game();
  _level = game.currentLevel().Value;
  // Continue() disables this button, so each link has to enable it again.
  _skipOneDayButton->Element().SetEnabled(true);
  // One more level is offered only while some of the day's allowance is left. The allowance starts
  // at 2: after the first level 1 remains and the button shows, after the second the component is
  // gone and the button stays hidden.
  _skipOneDayButton->GetObject().SetActive(!_isLastLevel && game.hasAvailableDailyLevel() &&
                                           game.currentLevelEntity().isDailyLevel());
  _celebration->Play(ThemeService::IndexToTileThemeConfig(_level).Color, kBadgeRise);
}

void DailyLevelCompletePopupView::AddListeners() {
  _skipOneDayButton->AddClickListener(*this, [this] { Continue(); });
  _backToRegularGameButton->AddClickListener(*this, [this] { BackToRegularGame(); });
}

void DailyLevelCompletePopupView::RemoveListeners() {
  _skipOneDayButton->RemoveAllClickListeners();
  _backToRegularGameButton->RemoveAllClickListeners();
}

void DailyLevelCompletePopupView::Continue() {
  // Disabled before the video is asked for, so that a second tap cannot ask for another. The last
  // callback below turns it on again.
  _skipOneDayButton->Element().SetEnabled(false);
  const auto onVideo = [this](bool isEarned) {
    // A video that earned nothing leaves the popup open, with no level requested and nothing
    // tracked.
    if (!isEarned) return;
    RequestLevel(_contexts, _level + 1, true);
    TrackingService::Instance().TrackSkipLevel(_level);
    Close();
  };
  AdService::Instance().ShowRewardedVideo(*this, "AdditionalDailyLevel", onVideo,
                                          [this] { _skipOneDayButton->Element().SetEnabled(true); });
}

void DailyLevelCompletePopupView::BackToRegularGame() {
  PauseInMainMenu(_contexts);
  Close();
}

}  // namespace tessaro
