/*
 * Shows a notice that the player cannot leave by going back. The shared notice builder supplies
 * the layout, and linking the view blocks undo.
 */
#include "services/consent/pages/gdpr_restart_game_view.h"

#include "services/consent/pages/gdpr_notice_screen.h"
#include "ui/localization/localization.h"
#include "ui/navigation/block_undo.h"

namespace tessaro {

void GdprRestartGameView::Build(Object& root) {
  root.Add<GdprRestartGameView>();
  BuildGdprNoticeScreen(root, {.Icon = "icon:refresh",
                               .TitleKey = Localization::KeyGdprRestartTitle,
                               .TextKey = Localization::KeyGdprRestartText,
                               .CanGoBack = false});
}

void GdprRestartGameView::Link(Contexts& contexts, GameEntity entity) {
  ModalUiScreen::Link(contexts, entity);
  // `CanGoBack` is just a setting of the layout, so the undo action has to be blocked separately.
  contexts.app().undoActions().Value.Add(*this, BlockUndo);
}

}  // namespace tessaro
