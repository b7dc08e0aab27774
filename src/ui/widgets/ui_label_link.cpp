/*
 * Turns a tap on the label into an opened URL: the click handler's signal leads to OnLinkClick,
 * which does nothing when no link lies under the pointer.
 */
#include "ui/widgets/ui_label_link.h"

#include "engine/device/device.h"
#include "engine/input/input.h"

namespace tessaro {

void UiLabelLink::OnCreate() {
  _clickHandler.OnPointerClicked.Connect(*this, [this] { OnLinkClick(); });
}

void UiLabelLink::OnLinkClick() const {
  if (const auto link = _label.LinkAt(Input::Instance().PointerPosition())) {
    Device::Instance().OpenUrl(UseTextAsLink ? link->Text : link->Id);
  }
}

}  // namespace tessaro
