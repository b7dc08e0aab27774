#pragma once

#include <string>

#include "engine/canvas/label.h"
#include "ui/widgets/ui_widget.h"

namespace tessaro {

/// A text in one of the theme's label styles, which follows the language unless code sets it.
class UiLabel : public UiWidget<Label>, public IAnyLocalizationListener {
 public:
  bool IsLocalizable = true;
  /// Scales the size that the style gives.
  float SizeFactor = 1;

  UiLabelStyle Style() const { return _style; }
  void SetStyle(UiLabelStyle style);

  const std::string& LocalizeTextKey() const { return _localizeTextKey; }
  void SetLocalizeTextKey(std::string_view key);

  void OnAnyLocalization(AppEntity, const std::shared_ptr<const Localization>&) override { Localize(); }

 protected:
  void OnEnable() override;
  void OnDisable() override { _listener.Reset(); }
  void ApplyTheme(const IThemeConfig& theme) override;

 private:
  void Localize();

  UiLabelStyle _style = UiLabelStyle::Copy;
  std::string _localizeTextKey;
  ListenerEntity<AppEntity> _listener;
};

}  // namespace tessaro
