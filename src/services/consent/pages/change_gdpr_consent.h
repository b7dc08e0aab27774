#pragma once

#include "app/views/view_game_context_extension.h"
#include "ui/modal/modal_ui_page.h"

namespace tessaro {

/// Stores a change of mind made on `page`. During the first request that closes the page. Later the services are
/// already running on the old answer, so it opens the screen that asks for a restart, and returns its entity.
inline GameEntity ChangeGdprConsent(ModalUiPage& page, GdprConsent consent) {
  Contexts& contexts = Contexts::sharedInstance();
  contexts.app().ReplaceGdpr(consent);
  if (contexts.app().isFirstGdprConsentRequest()) {
    page.Close();
    return {};
  }
  return ViewGameContextExtension::CreateAppScreen(contexts.game(), "GdprRestartGame", false);
}

}  // namespace tessaro
