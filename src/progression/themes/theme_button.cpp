/*
 * Shows one theme as a card and keeps it in step with the contexts. SetTheme stores the theme,
 * paints its colours and tiles, and calls SetState, which derives the rest from the applied theme
 * and the unlocked and seen flags. ApplyTheme changes the applied theme and the seen flag, then
 * calls SetState again. OnEnable and the level listener check for a missing theme, but the other
 * methods that read it need SetTheme first.
 */
#include "progression/themes/theme_button.h"

#include "app/config/theme/theme_config.h"
#include "app/util/array_extensions.h"
#include "app/util/behaviour_extensions.h"
#include "engine/scene/object.h"
#include "ui/highlights/ui_animation.h"
#include "ui/localization/localization.h"
#include "ui/widgets/ui_button.h"

namespace tessaro {

void ThemeButton::SetTheme(const IThemeConfig& theme) {
  _theme = &theme;
  GetObject().SetName("Theme" + theme.Id);
  Paint();
  SetState();
}

void ThemeButton::SetState() {
  const bool isApplied = _contexts.config().theme().Id == _theme->Id;
  if (isApplied) {
    // Select also emits OnSelected, so listeners hear of an applied theme on each refresh, not
    // just after a tap.
    Select();
  } else {
    Deselect();
  }

  const bool isUnlocked = ThemeEntity().isThemeUnlocked();
  Button().IsInteractable = isUnlocked;
  Outline->SetEnabled(isUnlocked);
  // The lock stands in the place of the last tile.
  Lock->SetActive(!isUnlocked);
  Preview.back()->GetObject().SetActive(isUnlocked);
  // The listener reports later changes, so the text is filled in here with the present count.
  OnAnyCompletedLevels({}, _contexts.game().completedLevels().Value);

  SetActive(Animations, isUnlocked && !ThemeEntity().isThemeSeen() && !isApplied);
}

void ThemeButton::ApplyTheme() {
  // Tapping the applied theme leaves the config as it is, but still marks the theme as seen.
  if (_contexts.config().theme().Id != _theme->Id) _contexts.config().ReplaceThemeConfig(_theme);
  ThemeEntity().isThemeSeen(true);
  SetState();
}

void ThemeButton::Select() {
  Selected->SetActive(true);
  OnSelected.Emit(*this);
}

void ThemeButton::Deselect() { Selected->SetActive(false); }

void ThemeButton::Deactivate() {
  Button().IsInteractable = false;
  SetActive(Animations, false);
  for (const std::unique_ptr<Object>& part : GetObject().Children()) part->SetActive(false);
}

void ThemeButton::SetUnlockBorderActive(bool isActive) { UnlockBorder->SetActive(isActive); }

void ThemeButton::OnAnyCompletedLevels(GameEntity /*entity*/, int value) {
  if (_theme == nullptr) return;
  const Localization& texts = *_contexts.app().localization().value;
  // With 3 levels completed and an unlock order of 10, the text is given 3 and 10.
  LevelText->SetText(
      texts.ThemeSelectorThemeButtonLevelLock(std::to_string(value), std::to_string(_theme->ThemeUnlockOrder)));
  LevelText->GetObject().SetActive(_theme->ThemeUnlockMode == ThemeUnlockMode::Level);
}

void ThemeButton::OnCreate() {
  _gameListener.Create(_contexts.game()).AddAnyCompletedLevelsListener(*this);
  // AddTo sets the button pointer only after it has added this behaviour, so OnCreate must run
  // later than that.
  Button().AddClickListener(*this, [this] { ApplyTheme(); });
}

void ThemeButton::OnEnable() {
  SetUnlockBorderActive(false);
  if (_theme != nullptr) SetState();
}

void ThemeButton::Paint() {
  Button().Image->SetColor(_theme->CameraBackgroundColor);
  _edge->SetColor(_theme->EmptyTileColor);
  Outline->SetColor(_theme->ScrollbarColor);
  _lockIcon->SetColor(_theme->UiThemeableImage.Color);
  LevelText->SetFont(_theme->MoneyText.Font);
  LevelText->SetColor(_theme->MoneyText.Color);

  // A start index of 3 with five images asks for tiles 3 to 7, so the index may run past the end
  // of the list.
  int index = _theme->PreviewTileIndex;
  for (UiImage* image : Preview) {
    const TileThemeConfig tile = ArrayExtensions::GetWrapped(_theme->Tiles, index++);
    image->SetSprite(tile.Tile);
    image->SetColor(tile.Color);
  }
}

AppEntity ThemeButton::ThemeEntity() const { return _contexts.app().GetEntityWithTheme(_theme->Id); }

}  // namespace tessaro
