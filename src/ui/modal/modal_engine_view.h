#pragma once

#include <functional>

#include "app/views/engine_view.h"

namespace tessaro {

/// The view of a page on one of the modal stacks. It turns what the stack does to its entity into four transitions.
class ModalEngineView : public EngineView, public ITopModalListener, public ITopModalRemovedListener {
 public:
  /// May be empty.
  using Callback = std::function<void()>;

  void Link(Contexts& contexts, GameEntity entity) override;
  /// Hides the page first, and cleans up when that is done.
  void OnDestroyed(GameEntity entity) override;
  void OnTopModal(GameEntity entity) override;
  void OnTopModalRemoved(GameEntity entity) override;

  virtual void Show(Callback onComplete) { SetActive(true, onComplete); }
  virtual void Hide(Callback onComplete) { SetActive(false, onComplete); }
  virtual void Suspend(Callback onComplete) { SetActive(false, onComplete); }
  virtual void Resume(Callback onComplete) { SetActive(true, onComplete); }

 private:
  void SetActive(bool isActive, const Callback& onComplete);
};

/// Whether the page that an object is part of is the top of its stack and not closing. For what wires itself, and so
/// could be tapped while its page slides away.
bool IsOnTopPage(const Object& object);

}  // namespace tessaro
