#pragma once

#include <vector>

#include "app/config/theme/theme_config.h"
#include "engine/scene/behaviour.h"
#include "entity_events/listeners.h"

namespace tessaro {

/// The widget that a `UiElement` serves, on the same object.
class IUiElementDelegate {
 public:
  virtual void OnEnabledChanged(bool isEnabled) = 0;
  virtual void OnParentEnabledChanged(bool isEnabled) = 0;
  virtual void OnThemeChanged(const IThemeConfig& theme) = 0;

 protected:
  ~IUiElementDelegate() = default;
};

/// Stands beside every themeable widget. It holds the widget's enabled flag, and tells it when to restyle.
class UiElement : public Behaviour, public IAnyThemeConfigListener {
 public:
  /// When off, the widget keeps the look that its template gave it.
  bool IsThemeable = true;

  IUiElementDelegate* Delegate() const;
  const IThemeConfig& Theme() const;

  /// Whether the widget takes input. This hides the flag of `Behaviour`, which an element never needs.
  bool IsEnabled() const { return _isWidgetEnabled; }
  void SetEnabled(bool isEnabled);

  /// Enabled, as is the unbroken chain of elements on the objects above.
  bool IsEnabledInHierarchy() const;

  void ParentEnabledChanged(bool isEnabled);
  void OnAnyThemeConfig(ConfigEntity entity, const IThemeConfig* value) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { _listener.Reset(); }

 private:
  bool _isWidgetEnabled = true;
  ListenerEntity<ConfigEntity> _listener;
};

/// Finds elements in the tree of objects.
struct UiElementExtension {
  /// The elements on the direct children of an object.
  static std::vector<UiElement*> GetTopLevelChildren(const Object& parent);
};

}  // namespace tessaro
