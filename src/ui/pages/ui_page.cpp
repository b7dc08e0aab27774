/*
 * Moves a page between its poses and keeps its back action and click listeners in step with them.
 * Show and Resume wire the buttons once their transition has completed, while Hide and Suspend
 * unwire them before theirs begins. All four end in Play, which lets the subclass fill the
 * sequence through AnimateTo.
 */
#include "ui/pages/ui_page.h"

#include "app/views/engine_view.h"
#include "ui/navigation/block_undo.h"

namespace tessaro {
namespace {

BackActions& UndoActions() { return Contexts::sharedInstance().app().undoActions().Value; }

}  // namespace

void UiPage::Show(Callback onComplete) {
  // Removing first keeps a repeated Show from leaving two entries, and drops an old one when
  // neither branch below applies.
  UndoActions().Remove(*this);
  if (CanUndo()) {
    UndoActions().Add(*this, [this] { Undo(); });
  } else if (BlocksUndo()) {
    UndoActions().Add(*this, BlockUndo);
  }
  Arrive(_showTween, std::move(onComplete));
}

void UiPage::Hide(Callback onComplete) {
  RemoveListeners();
  UndoActions().Remove(*this);
  Play(_hideTween, Pose::Hidden, std::move(onComplete));
}

// The back action stays in the list, because Resume does not add it again.
void UiPage::Suspend(Callback onComplete) {
  RemoveListeners();
  Play(_suspendTween, Pose::Suspended, std::move(onComplete));
}

void UiPage::Resume(Callback onComplete) { Arrive(_resumeTween, std::move(onComplete)); }

GameEntity UiPage::LinkedEntity() const { return GetObject().Get<EngineView>()->LinkedEntity(); }

bool UiPage::CanUndo() const { return BackButton->GetObject().IsActive() && LinkedEntity().isEnabled(); }

void UiPage::Undo() {
  if (const GameEntity page = LinkedEntity()) page.isDestroyed(true);
}

void UiPage::AddListeners() {
  // Two arrivals with no departure between them, such as Show called twice, would otherwise add
  // the click listener twice.
  if (std::exchange(_isWired, true)) return;
  BackButton->AddClickListener(*this, [this] { Undo(); });
  if (auto* view = GetObject().Get<IUiPageDelegate>()) view->AddListeners();
}

void UiPage::RemoveListeners() {
  _isWired = false;
  BackButton->RemoveAllClickListeners();
  if (auto* view = GetObject().Get<IUiPageDelegate>()) view->RemoveListeners();
}

void UiPage::KillTweens() {
  for (Sequence* transition : {&_showTween, &_hideTween, &_suspendTween, &_resumeTween}) transition->Kill();
}

void UiPage::Arrive(Sequence& transition, Callback onComplete) {
  Play(transition, Pose::Shown, [this, onComplete = std::move(onComplete)] {
    AddListeners();
    if (onComplete) onComplete();
  });
}

void UiPage::Play(Sequence& transition, Pose pose, Callback onComplete) {
  // Stops whichever transition is still running, so that two of them never pull the page towards
  // different poses.
  KillTweens();
  transition = Sequence(*this);
  AnimateTo(pose, transition);
  transition.OnComplete(std::move(onComplete));
}

}  // namespace tessaro
