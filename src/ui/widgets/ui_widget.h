#pragma once

#include "engine/scene/object.h"
#include "ui/widgets/ui_element.h"

namespace tessaro {

/// Makes a behaviour a themeable widget, which restyles itself when it appears and whenever its `UiElement` says so.
template <class Base = Behaviour>
class UiWidget : public Base, public IUiElementDelegate {
 public:
  UiElement& Element() const { return *this->GetObject().template Get<UiElement>(); }

  void OnEnabledChanged(bool) override { UpdateState(); }
  void OnParentEnabledChanged(bool) override { UpdateState(); }
  void OnThemeChanged(const IThemeConfig&) override { UpdateState(); }

 protected:
  void OnEnable() override {
    Base::OnEnable();
    UpdateState();
  }

  virtual void UpdateState() {
    if (Element().IsThemeable) ApplyTheme(Element().Theme());
  }

  virtual void ApplyTheme(const IThemeConfig&) {}
};

/// Adds a widget to an object, together with the `UiElement` that it needs.
template <class Widget, class... Arguments>
Widget& AddWidget(Object& object, Arguments&&... arguments) {
  object.Add<UiElement>();
  return object.Add<Widget>(std::forward<Arguments>(arguments)...);
}

}  // namespace tessaro
