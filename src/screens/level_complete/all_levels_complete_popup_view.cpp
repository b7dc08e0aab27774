/*
 * Builds the level complete page with its own title and button texts, and moves a trophy to the
 * front of the sheet's children.
 */
#include "screens/level_complete/all_levels_complete_popup_view.h"

#include "ui/templates/builders.h"

namespace tessaro {

void AllLevelsCompletePopupView::Build(Object& root) {
  auto& view = root.Add<AllLevelsCompletePopupView>();
  Object& sheet = view.BuildPage(Localization::KeyAllLevelsCompleteTile, Localization::KeyAllLevelsCompleteContinue);
  AddImage(sheet, "illustrations/trophy", kSmallIllustrationSize).GetObject().SetSiblingIndex(0);
}

}  // namespace tessaro
