/*
 * Opens and closes a page of debug buttons with F1. The page is built anew at each opening from
 * `DebugOptions()`, with one button for each entry, and pressing a button runs its option.
 */
#include "boot/debug/debug_panel.h"

#include "boot/debug/debug_options.h"
#include "engine/input/input.h"
#include "engine/layout/grid_layout.h"
#include "ui/templates/builders.h"
#include "ui/templates/canvas_frame.h"

namespace tessaro {

namespace {

// Two columns 500 wide with a small gap between them; the options fill as many rows as they need.
constexpr GridLayoutStyle kGrid{.Columns = 2, .CellSize = {500, kTouchSize}, .Spacing = {kSmallGap, kSmallGap}};
constexpr float kCaptionSizeFactor = 0.6F;

}  // namespace

void DebugPanel::OnUpdate() {
  if (!Input::Instance().TakeKeyPress(Key::F1)) return;
  // An open page makes this press a closing one, so there are never two pages from one panel.
  if (_page) return _page->Destroy();
  _page = GetObject().Instantiate("DebugCanvas", [this](Object& root) { BuildPage(root); });
}

void DebugPanel::BuildPage(Object& root) {
  Object& page = BuildCanvasFrame(root, _canvasOrder, _referenceResolution).GetObject();
  AddBackground(page, UiBackgroundStyle::Background);
  Object& column = AddColumn(page);
  column.Rect().Stretch();
  AddText(column, {}, UiLabelStyle::Title).SetText("Debug options");

  Object& grid = column.AddChild("Options");
  grid.Add<GridLayout>(kGrid);
  for (const DebugOption& option : DebugOptions()) {
    UiButton& button = AddButton(grid, std::string(option.Name), {.Style = UiButtonStyle::Light});
    button.Label->SizeFactor = kCaptionSizeFactor;
    button.SetText(std::string(option.Name));
    // Capturing by reference works because the options live in a constant table that lasts as long
    // as the program.
    button.AddClickListener(*this, [&option] { option.Press(); });
  }
  AddText(column, {}, UiLabelStyle::SubtleButtonText).SetText("F1 closes this page");
}

}  // namespace tessaro
