/*
 * Holds the six contexts by value and hands out references to them, or base pointers to all of
 * them at once. Reset works on the same objects, so those references stay valid through it.
 */
#pragma once

#include <array>

#include "engine/core/run_instance.h"
#include "entity_model/app/app_context.h"
#include "entity_model/audio/audio_context.h"
#include "entity_model/config/config_context.h"
#include "entity_model/game/game_context.h"
#include "entity_model/game_state/game_state_context.h"
#include "entity_model/input/input_context.h"

namespace tessaro {

/// All the state of a run: the six contexts. Each is generated from the components.toml in its folder.
class Contexts : public RunInstance<Contexts> {
 public:
  static Contexts& sharedInstance() { return Instance(); }

  AppContext& app() { return _app; }
  AudioContext& audio() { return _audio; }
  ConfigContext& config() { return _config; }
  GameContext& game() { return _game; }
  GameStateContext& gameState() { return _gameState; }
  InputContext& input() { return _input; }

  // Reset reaches only what is listed here, so a new context needs an entry as well as a member.
  std::array<Context*, 6> allContexts() { return {&_app, &_audio, &_config, &_game, &_gameState, &_input}; }

  void Reset() {
    for (Context* context : allContexts()) context->Reset();
  }

 private:
  // Members are built in this order and destroyed in reverse.
  AppContext _app;
  AudioContext _audio;
  ConfigContext _config;
  GameContext _game;
  GameStateContext _gameState;
  InputContext _input;
};

}  // namespace tessaro
