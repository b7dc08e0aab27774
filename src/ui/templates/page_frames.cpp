/*
 * Turns a root object into a screen or a popup: it stretches the root over its parent, adds the
 * widget, and stores in it the parts it works with, such as the back button.
 */
#include "ui/templates/page_frames.h"

#include "engine/layout/layout.h"
#include "ui/navigation/back_area_view.h"
#include "ui/templates/builders.h"

namespace tessaro {

ScreenFrame BuildScreenFrame(Object& root, const ScreenOptions& options) {
  root.Rect().Stretch();
  auto& screen = AddWidget<UiScreen>(root);
  AddBackground(root, options.Background);

  Object& backArea = root.AddChild("BackArea");
  backArea.Rect().Stretch();
  MakeHitArea(backArea);
  backArea.Add<BackAreaView>();

  Object& content =
      AddColumn(root, {.Spacing = kGap, .Padding = {.Top = kTitleBarHeight, .Bottom = kGap}, .Along = Align::Start});
  // The column follows the height of the root but stays 920 wide; on a page of 1080 that leaves 80
  // on either side.
  content.Rect().SetAnchors({0.5F, 0}, {0.5F, 1}).SetSizeDelta({kContentWidth, 0});

  Object& titleBar = root.AddChild("TitleBar");
  titleBar.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5F, 1}).SetSizeDelta({0, kTitleBarHeight});
  UiLabel& title = AddText(titleBar, options.TitleKey, UiLabelStyle::Title);
  // Keeps 40 + 140 = 180 free on both sides, the room of the back button, so the title stays
  // centred.
  title.GetObject().Rect().Stretch(Insets::Symmetric(kPageMargin + kIconButtonSize.x, 0));

  screen.BackButton = &AddIconButton(titleBar, "BackButton", "icon:arrow_back");
  screen.BackButton->GetObject().Rect().Pin({0, 0.5F}, kIconButtonSize, {kPageMargin, 0});
  // The button is built even when CanGoBack is off, so BackButton is set in either case.
  screen.BackButton->GetObject().SetActive(options.CanGoBack);
  return {titleBar, title, content};
}

Object& BuildPopupFrame(Object& root, const PopupOptions& options) {
  root.Rect().Stretch();
  auto& popup = AddWidget<UiPopup>(root);
  popup.CanvasGroup = &root.Add<CanvasGroup>();

  Object& panel = AddColumn(root, {.Spacing = options.Spacing, .Padding = options.Padding});
  panel.Rect().SetSizeDelta({kPanelWidth, 0});
  panel.Add<ContentFitter>();
  popup.Popup = &MakeSurface(panel);

  popup.BackButton = &AddIconButton(panel, "BackButton", "icon:close", Vec2(kTouchSize));
  // Without Overlay the button would take the first place in the column.
  Overlay(popup.BackButton->GetObject()).Pin({1, 1}, Vec2(kTouchSize), Vec2(-kSmallGap));
  popup.BackButton->GetObject().SetActive(options.CanGoBack);
  return panel;
}

}  // namespace tessaro
