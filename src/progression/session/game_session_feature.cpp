/*
 * Turns the save's first-session mark into a flag on the game context when the systems are
 * initialised.
 */
#include "progression/session/game_session_feature.h"

#include "app/save/savegame_service.h"
#include "entity_model/contexts.h"

namespace tessaro {
namespace {

class FirstSessionSystem : public System {
 public:
  explicit FirstSessionSystem(Contexts& contexts) : _game(contexts.game()) {}

  void Initialize() override {
    SavegameService& savegame = SavegameService::Instance();
    if (!savegame.IsFirstSession()) return;
    // From here on the save answers no, so for the rest of the run only the context's flag tells.
    savegame.SetIsFirstSession(false);
    _game.isFirstSession(true);
  }

 private:
  GameContext& _game;
};

}  // namespace

GameSessionFeature::GameSessionFeature(Contexts& contexts) { Add<FirstSessionSystem>(contexts); }

}  // namespace tessaro
