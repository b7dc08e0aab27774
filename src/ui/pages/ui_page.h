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

  /// The running transition, to which a view may add tweens of its own.
  Sequence& Transition() { return _transition; }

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

 private:
  void AddListeners();
  void Play(Pose pose, Callback onComplete);

  Sequence _transition;
  bool _isWired = false;
};

}  // namespace tessaro
