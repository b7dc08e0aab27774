#pragma once

#include "ui/widgets/ui_in_game_button.h"

namespace tessaro {

/// Base of the buttons below the board.
class BottomUiButton : public Behaviour {
 public:
  explicit BottomUiButton(UiInGameButton& button) : _button(button) {}

  /// An override calls this first, and then wires itself.
  virtual void Setup(Contexts& contexts) { _contexts = &contexts; }

  /// Whether the widget takes taps. This hides the flag of `Behaviour`.
  void SetEnabled(bool isEnabled) { _button.Element().SetEnabled(isEnabled); }

 protected:
  /// A disc in a theme's colour at the top right of the button's frame, which says what a tap costs.
  Object& AddTag(UiButtonStyle style) const;
  void AddVideoTag() const;

  GameContext& Game() const { return _contexts->game(); }

  UiInGameButton& _button;
  Contexts* _contexts = nullptr;
  ListenerEntity<GameEntity> _listener;
};

}  // namespace tessaro
