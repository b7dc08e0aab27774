/*
 * Keeps font, colour, size and text of a label in step with theme and language, listening to the
 * language only while enabled.
 */
#include "ui/widgets/ui_label.h"

#include "ui/localization/localization.h"

namespace tessaro {

void UiLabel::SetStyle(UiLabelStyle style) {
  // The style is stored even when the label is not running; only the restyling is skipped.
  if (std::exchange(_style, style) != style && IsRunning()) UpdateState();
}

void UiLabel::SetLocalizeTextKey(std::string_view key) {
  _localizeTextKey = key;
  Localize();
}

void UiLabel::OnEnable() {
  _listener.Create(Contexts::sharedInstance().app()).AddAnyLocalizationListener(*this);
  UiWidget::OnEnable();
  // Catches up with a language change missed while disabled.
  Localize();
}

void UiLabel::ApplyTheme(const IThemeConfig& theme) {
  const UiLabelStyleContent& style = theme.StyleContent(_style);
  SetFont(style.Font);
  SetColor(style.Color);
  SetMaxSize(style.MaxSize * SizeFactor);
}

void UiLabel::Localize() {
  const AppContext& app = Contexts::sharedInstance().app();
  if (IsLocalizable && app.hasLocalization()) SetText(app.localization().value->Item(_localizeTextKey));
}

}  // namespace tessaro
