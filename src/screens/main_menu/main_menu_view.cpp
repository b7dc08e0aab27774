/*
 * Drives the home screen: it opens the other screens and popups, resumes a paused level and runs
 * two animations. Link registers for the end of the pause and starts the pulse and the reminder's
 * slide; OnDestroyed undoes this. Play does not close the screen itself but ends the pause, and
 * that event closes it.
 */
#include "screens/main_menu/main_menu_view.h"

#include "app/safe_area/safe_area_util.h"
#include "app/views/view_game_context_extension.h"
#include "engine/tween/shortcuts.h"
#include "services/rating/app_rating.h"

namespace tessaro {
namespace {

using Views = ViewGameContextExtension;

constexpr float kPulseScale = 0.95F;
// One way only: with the Yoyo loop a full pulse from 0.95 to 1 and back takes 1.2 seconds.
constexpr float kPulseSeconds = 0.6F;
constexpr float kReminderDelay = 3;
constexpr float kReminderSeconds = 2;

}  // namespace

void MainMenuView::Link(Contexts& contexts, GameEntity entity) {
  ModalUiScreen::Link(contexts, entity);
  _gameStateListener.Create(contexts.gameState()).AddAnyPauseRemovedListener(*this);
  // The reminder is for players who have opted out; for others it stays hidden, though its slide
  // still runs.
  GdprReminderButton->GetObject().SetActive(contexts.app().gdpr().Value == GdprConsent::OptOut);
  PulsePlayButton();
  SlideReminderIn();
}

void MainMenuView::OnDestroyed(GameEntity entity) {
  ModalUiScreen::OnDestroyed(entity);
  _gameStateListener.Reset();
  // The pulse loops forever, so it would go on after the screen has closed.
  _playButtonTween.Kill();
  _gdprReminderButtonTween.Kill();
}

void MainMenuView::AddListeners() {
  GameContext& game = _contexts.game();
  PlayButton->AddClickListener(*this, [this] { Play(); });
  SettingsButton->AddClickListener(*this, [&game] { Views::CreateGameScreen(game, "SettingsScreen", false); });
  RateButton->AddClickListener(*this, AppRating::Rate);
  LevelsButton->AddClickListener(*this, [this] { OpenTierSelector(); });
  SkinsButton->AddClickListener(*this, [&game] { Views::CreateGameScreen(game, "ThemeSelectorScreen", true); });
  GdprReminderButton->AddClickListener(*this, [&game] { Views::CreateGamePopup(game, "GdprOptOutPopup", false); });
}

void MainMenuView::RemoveListeners() {
  for (UiImageButton* button : {PlayButton, SettingsButton, RateButton}) button->RemoveAllClickListeners();
  for (UiButton* button : {LevelsButton, SkinsButton, GdprReminderButton}) button->RemoveAllClickListeners();
}

void MainMenuView::OnCreate() {
  // Saves the resting place from Build before SlideReminderIn first moves the button; read later,
  // it could be a place on the way.
  _initialGdprReminderButtonPosition = GdprReminderButton->GetObject().Rect().AnchoredPosition();
}

void MainMenuView::Play() {
  _contexts.app().CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Light);
  const GameContext& game = _contexts.game();
  // Only a regular level is resumed. With a daily level, or none, the player chooses a tier.
  if (game.hasCurrentLevel() && !game.currentLevelEntity().isDailyLevel()) {
    // Triggers OnAnyPauseRemoved, which closes this screen.
    _contexts.gameState().isPause(false);
  } else {
    OpenTierSelector();
  }
}

void MainMenuView::OpenTierSelector() { Views::CreateGameScreen(_contexts.game(), "LevelTierSelectorScreen", true); }

void MainMenuView::PulsePlayButton() {
  Object& button = PlayButton->GetObject();
  // Yoyo swings between the starting scale and 1, so the start must be set before the tween is
  // created.
  button.SetLocalScale(Vec3(kPulseScale));
  _playButtonTween = ScaleTo(button, 1, kPulseSeconds).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

void MainMenuView::SlideReminderIn() {
  Object& button = GdprReminderButton->GetObject();
  const int screenTop = SafeAreaUtil::CalculatePhysicalHeight(_contexts.app().safeArea().Top);
  // The pivot is the lower edge, so at y 0 that edge would rest right on the anchor line; the safe
  // area's top inset is added to lift it further.
  button.Rect().SetAnchoredPosition(Vec2(_initialGdprReminderButtonPosition.x, screenTop));
  // Arrives 5 seconds after Link: 3 of delay and 2 of sliding.
  _gdprReminderButtonTween = AnchoredPositionTo(button, _initialGdprReminderButtonPosition, kReminderSeconds)
                                 .SetEase(Ease::OutQuad)
                                 .SetDelay(kReminderDelay);
}

}  // namespace tessaro
