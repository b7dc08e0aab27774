/*
 * Carries enabled and theme changes to the widget on the same object. SetEnabled tells that widget
 * first and then the elements one level below, whose widgets hear of it as a parent's change.
 */
#include "ui/widgets/ui_element.h"

#include "engine/scene/object.h"

namespace tessaro {

IUiElementDelegate* UiElement::Delegate() const { return GetObject().Get<IUiElementDelegate>(); }

const IThemeConfig& UiElement::Theme() const { return Contexts::sharedInstance().config().theme(); }

void UiElement::SetEnabled(bool isEnabled) {
  if (_isWidgetEnabled == isEnabled) return;
  // Stored before anyone is told, because widgets ask IsEnabledInHierarchy when they restyle.
  _isWidgetEnabled = isEnabled;
  if (IUiElementDelegate* widget = Delegate()) widget->OnEnabledChanged(isEnabled);
  for (UiElement* child : UiElementExtension::GetTopLevelChildren(GetObject())) {
    child->ParentEnabledChanged(isEnabled);
  }
}

bool UiElement::IsEnabledInHierarchy() const {
  const Object* parent = GetObject().Parent();
  // An object without an element ends the chain: a widget two levels below a disabled one, with a
  // plain object between, counts as enabled if its own flag is on.
  const UiElement* enclosing = parent != nullptr ? parent->Get<UiElement>() : nullptr;
  return _isWidgetEnabled && (enclosing == nullptr || enclosing->IsEnabledInHierarchy());
}

void UiElement::ParentEnabledChanged(bool isEnabled) {
  if (IUiElementDelegate* widget = Delegate()) widget->OnParentEnabledChanged(isEnabled);
}

void UiElement::OnAnyThemeConfig(ConfigEntity, const IThemeConfig* value) {
  if (IUiElementDelegate* widget = Delegate()) widget->OnThemeChanged(*value);
}

void UiElement::OnEnable() { _listener.Create(Contexts::sharedInstance().config()).AddAnyThemeConfigListener(*this); }

std::vector<UiElement*> UiElementExtension::GetTopLevelChildren(const Object& parent) {
  std::vector<UiElement*> elements;
  for (const std::unique_ptr<Object>& child : parent.Children()) {
    if (auto* element = child->Get<UiElement>()) elements.push_back(element);
  }
  return elements;
}

}  // namespace tessaro
