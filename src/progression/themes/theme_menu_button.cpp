/*
 * Adds the theme button and highlights it while either of two flags on the game context is set.
 * The listeners for both flags, set or removed, lead to UpdateHighlight, which reads the two
 * afresh.
 */
#include "progression/themes/theme_menu_button.h"

#include "app/util/behaviour_extensions.h"
#include "app/views/view_game_context_extension.h"
#include "ui/modal/modal_engine_view.h"
#include "ui/templates/builders.h"

namespace tessaro {

void ThemeMenuButton::AddTo(Object& parent) {
  UiImageButton& button = AddIconButton(parent, "ThemeMenuButton", "icon:shopping_basket");
  auto& view = button.GetObject().Add<ThemeMenuButton>();
  view._button = &button;
  view._animations = {&AddNotification(button.Image->GetObject())};
}

void ThemeMenuButton::OnCreate() {
  const GameEntity listener = _gameListener.Create(_game);
  listener.AddAnyCanPurchaseThemeListener(*this);
  listener.AddAnyCanPurchaseThemeRemovedListener(*this);
  listener.AddAnyUnseenThemesListener(*this);
  listener.AddAnyUnseenThemesRemovedListener(*this);
  _button->AddClickListener(*this, [this] {
    // A click counts only while this button's page is on top.
    if (IsOnTopPage(GetObject())) ViewGameContextExtension::CreateGameScreen(_game, "ThemeSelectorScreen", true);
  });
  // The listeners report changes, so the state at creation is read here.
  UpdateHighlight();
}

void ThemeMenuButton::UpdateHighlight() {
  SetActive(_animations, _game.hasUnseenThemes() || _game.isCanPurchaseTheme());
}

}  // namespace tessaro
