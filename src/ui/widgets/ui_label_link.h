#pragma once

#include "ui/widgets/on_pointer_click_handler.h"
#include "ui/widgets/ui_label.h"

namespace tessaro {

/// Opens the tapped link of a label as a URL. No page uses it yet.
class UiLabelLink : public Behaviour {
 public:
  UiLabelLink(OnPointerClickHandler& clickHandler, UiLabel& label) : _clickHandler(clickHandler), _label(label) {}

  /// The URL is the link's text in place of its id.
  bool UseTextAsLink = false;

 protected:
  void OnCreate() override;

 private:
  void OnLinkClick() const;

  OnPointerClickHandler& _clickHandler;
  UiLabel& _label;
};

}  // namespace tessaro
