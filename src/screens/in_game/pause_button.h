#pragma once

#include "puzzle/flow/level_requests.h"
#include "ui/widgets/ui_image_button.h"

namespace tessaro {

/// Makes a button pause the game and open the main menu.
class PauseButton : public Behaviour {
 public:
  explicit PauseButton(UiImageButton& button) : _button(button) {}

 private:
  void OnCreate() override {
    _button.AddClickListener(*this, [] { PauseInMainMenu(Contexts::sharedInstance()); });
  }

  UiImageButton& _button;
};

}  // namespace tessaro
