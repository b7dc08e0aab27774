#pragma once

#include <functional>

#include "engine/tween/sequence.h"
#include "ui/widgets/ui_image_button.h"

namespace tessaro {

/// The view of a page, which is told when to wire its buttons. `AddListeners` never comes twice in a row.
class IUiPageDelegate {
 public:
  virtual void AddListeners() = 0;
  virtual void RemoveListeners() = 0;

 protected:
  ~IUiPageDelegate() = default;
};

using IUiScreenDelegate = IUiPageDelegate;
using IUiPopupDelegate = IUiPageDelegate;

/// What screens and popups share: one transition at a time, buttons that work only while the page is at rest, and an
/// entry in the list of back actions.
class UiPage : public UiWidget<> {
 public:
  /// Runs at the end of a transition, unless a later one has taken over. May be empty.
  using Callback = std::function<void()>;

  /// While it is inactive, neither the back key nor a swipe closes the page.
  UiImageButton* BackButton = nullptr;

  void Show(Callback onComplete = {});
  void Hide(Callback onComplete = {});
  void Suspend(Callback onComplete = {});
  void Resume(Callback onComplete = {});

  /// The transitions, of which at most one runs. A view may add tweens of its own to the one that it has just begun.
  Sequence& ShowTween() { return _showTween; }
  Sequence& HideTween() { return _hideTween; }
  Sequence& SuspendTween() { return _suspendTween; }
  Sequence& ResumeTween() { return _resumeTween; }

  GameEntity LinkedEntity() const;
  bool CanUndo() const;
  /// Closes the page.
  void Undo();

 protected:
  enum class Pose { Hidden, Shown, Suspended };

  /// Fills the transition with the way to a pose.
  virtual void AnimateTo(Pose pose, Sequence& transition) = 0;
  /// Whether a page that cannot be closed keeps the back key from the pages beneath it.
  virtual bool BlocksUndo() const = 0;

  void RemoveListeners();
  void KillTweens();

 private:
  void AddListeners();
  void Arrive(Sequence& transition, Callback onComplete);
  void Play(Sequence& transition, Pose pose, Callback onComplete);

  Sequence _showTween;
  Sequence _hideTween;
  Sequence _suspendTween;
  Sequence _resumeTween;
  bool _isWired = false;
};

}  // namespace tessaro
