/*
 * Runs the undo button, whose click means one of two things depending on the undo count. With
 * charges it creates an undo input entity for other code to act on; at zero it asks for a rewarded
 * video and sets the count to the configured refill. Count events switch the tag and icon between
 * the two looks, and step events decide whether the button can be pressed.
 */
#include "screens/in_game/undo_button_view.h"

#include "app/assets/assets.h"
#include "app/config/game_config.h"
#include "engine/graphics/sprite.h"
#include "services/ads/ad_service.h"
#include "ui/templates/builders.h"

namespace tessaro {

namespace {

constexpr std::string_view kUndoIcon = "icon:undo";
constexpr std::string_view kUndoVideoIcon = "icon:ondemand_video";
constexpr float kCountSizeFactor = 0.68F;

}  // namespace

UndoButtonView& UndoButtonView::AddTo(Object& row) {
  UiInGameButton& button = AddInGameButton(row, "UndoButton", kUndoIcon, Localization::KeyGameMenuBottomUiUndo);
  auto& view = button.GetObject().Add<UndoButtonView>(button);
  // OnAnyUndoCount writes to this text, even from within Setup, so AddTo must set it first.
  view._undoCountText = &AddText(view.AddTag(UiButtonStyle::Accent), {}, UiLabelStyle::AccentButtonText);
  view._undoCountText->SizeFactor = kCountSizeFactor;
  return view;
}

void UndoButtonView::Setup(Contexts& contexts) {
  BottomUiButton::Setup(contexts);
  _button.AddClickListener(*this, [this] { Undo(); });
  const GameEntity listener = _listener.Create(Game());
  listener.AddAnyLevelCompleteListener(*this);
  listener.AddAnyLevelStepsListener(*this);
  listener.AddAnyUndoCountListener(*this);
  listener.AddAnyCurrentLevelListener(*this);
  // Shows a count that exists before the listener does; without its entity the look stays as
  // built.
  if (const GameEntity count = Game().undoCountEntity()) OnAnyUndoCount(count, count.undoCount().Value);
  SetEnabled(false);
}

void UndoButtonView::OnAnyLevelSteps(GameEntity /*entity*/, const std::vector<LevelStep>& steps) {
  if (!steps.empty()) {
    SetEnabled(true);
  } else if (Game().undoCount().Value > 0) {  // Without charges the refill must stay within reach.
    SetEnabled(false);
  }
}

void UndoButtonView::OnAnyUndoCount(GameEntity /*entity*/, int value) {
  if (value != 0) {
    SetButtonToUndo(value);
  } else {
    SetButtonToReload();
  }
}

void UndoButtonView::SetButtonToUndo(int value) {
  _undoCountText->SetText(std::to_string(value));
  _button.Icon->SetSprite(Assets::Load<Sprite>(kUndoIcon));
}

void UndoButtonView::SetButtonToReload() {
  _undoCountText->SetText("+");
  _button.Icon->SetSprite(Assets::Load<Sprite>(kUndoVideoIcon));
}

void UndoButtonView::Undo() {
  // The input entity carries the request; nothing is taken back and no charge is deducted here.
  if (Game().undoCount().Value > 0) return _contexts->input().CreateEntity().isUndo(true);
  SetEnabled(false);
  const auto onVideo = [this](bool isEarned) {
    // Must come before Refill, which may switch the button off again when there is no step to take
    // back.
    SetEnabled(true);
    if (isEarned) Refill();
  };
  AdService::Instance().ShowRewardedVideo(*this, "UndoRefill", onVideo, [this] { SetEnabled(true); });
}

void UndoButtonView::Refill() {
  // Replaces the count instead of adding to it; this path is entered with no charges left.
  Game().ReplaceUndoCount(_contexts->config().game().UndoRefillCount);
  if (Game().hasLevelSteps() && Game().levelSteps().Value.empty()) SetEnabled(false);
}

}  // namespace tessaro
