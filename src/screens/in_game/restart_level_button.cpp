/*
 * Restarts the current level after a short transition and an interstitial, and draws attention to
 * itself when the level has failed. A click runs RestartLevel, which waits, shows the ad and ends
 * in StartAgain. A failed level fades in the label, opens the notice and starts an endless wiggle;
 * DisableNotification ends the label and the wiggle when the failure is lifted, the level is
 * completed or it starts again.
 */
#include "screens/in_game/restart_level_button.h"

#include "app/config/view_config.h"
#include "app/views/view_game_context_extension.h"
#include "engine/core/console.h"
#include "engine/tween/shortcuts.h"
#include "puzzle/flow/level_requests.h"
#include "services/ads/ad_service.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr Vec2 kLabelSize(0, 68);
constexpr float kLabelTextFactor = 0.65F;
constexpr float kLabelFadeSeconds = 0.3F;

// The last step returns to 0, so the button is upright before it grows. One loop takes 5 * 0.2 +
// 0.2 + 0.3 = 1.5 seconds.
constexpr float kWiggleDegrees[] = {10, -10, 10, -10, 0};
constexpr float kWiggleSeconds = 0.2F;
constexpr float kAttentionScale = 1.2F;
constexpr float kAttentionShrinkSeconds = 0.3F;

}  // namespace

void RestartLevelButton::AddTo(Object& row) {
  Object& holder = AddSlot(row, kIconButtonSize);
  // OnCreate uses _button and _restartLabel, so it has to run after AddTo has set both.
  auto& view = holder.Add<RestartLevelButton>();
  view._button = &AddIconButton(holder, "RestartButton", "icon:replay");

  Object& tag = AddPill(holder, kLabelSize, [](const IThemeConfig& theme) { return theme.AccentButton.UpColor; });
  // The label's top right corner is pinned to the holder's bottom right one, so it hangs below the
  // button and widens to the left.
  tag.Rect().Pin({1, 0}, kLabelSize).SetPivot({1, 1});
  tag.Add<ContentFitter>(ContentFitter::Fit::Width);
  AddText(tag, Localization::KeyGameMenuRestart, UiLabelStyle::AccentButtonText).SizeFactor = kLabelTextFactor;
  view._restartLabel = &tag.Add<CanvasGroup>();
}

void RestartLevelButton::RestartLevel() {
  GameContext& game = _contexts.game();
  if (!game.hasCurrentLevel() || game.isLevelTransition()) return;
  // Raised before the delay, so that further clicks return at the check above.
  game.isLevelTransition(true);
  DelayedCall(*this, _contexts.config().view().LevelTransitionDuration, [this] {
    // The level can be gone after the delay, and again after the ad, so StartAgain repeats this
    // check.
    if (!_contexts.game().hasCurrentLevel()) return;
    AdService::Instance().ShowInterstitial(*this, "RestartLevel", [this] { StartAgain(); });
  });
}

void RestartLevelButton::OnAnyLevelFailed(GameEntity /*entity*/) {
  _labelFade = FadeTo(*_restartLabel, 1, kLabelFadeSeconds);
  ViewGameContextExtension::CreateGameCanvasView(_contexts.game(), "NoMoreMoves", false);

  Object& button = _button->GetObject();
  _attentionSequence = Sequence(*this);
  for (const float degrees : kWiggleDegrees) {
    _attentionSequence.Append(RotateTo(button, {0, 0, degrees}, kWiggleSeconds));
  }
  _attentionSequence.Append(ScaleTo(button, kAttentionScale, kWiggleSeconds))
      .Append(ScaleTo(button, 1, kAttentionShrinkSeconds))
      .SetLoops(kForever);
}

void RestartLevelButton::OnCreate() {
  _button->AddClickListener(*this, [this] { RestartLevel(); });
  const GameEntity listener = _listener.Create(_contexts.game());
  listener.AddAnyLevelFailedListener(*this);
  listener.AddAnyLevelFailedRemovedListener(*this);
  listener.AddAnyLevelCompleteListener(*this);
  listener.AddAnyCurrentLevelListener(*this);
  _restartLabel->SetAlpha(0);
}

void RestartLevelButton::StartAgain() {
  if (!_contexts.game().hasCurrentLevel()) return;
  const int level = _contexts.game().currentLevel().Value;
  // Passes the daily flag on, so that a daily level restarts as a daily one.
  RequestLevel(_contexts, level, _isDailyLevel);
  Console::WriteLine(fmt::format("Restart: {} {}", level, _isDailyLevel ? "True" : "False"));
  DisableNotification();
}

// Also runs on a restart without a failure, when neither animation was started.
void RestartLevelButton::DisableNotification() {
  _attentionSequence.Kill(true);
  _labelFade.Kill();
  // A fade killed halfway would leave the label partly visible.
  _restartLabel->SetAlpha(0);
}

}  // namespace tessaro
