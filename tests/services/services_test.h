/*
 * Sets up the contexts, the clients and the tracking service over a temporary data folder, from
 * which TakeEvents reads what was recorded. Members are built in the order of their declaration:
 * _sdks needs the path of _data, and _tracking needs _contexts, _sdks and _config, so that order
 * must stay.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/assets/assets.h"
#include "app/config/game_assets.h"
#include "engine/core/console.h"
#include "entity_model/contexts.h"
#include "sdk/sdks.h"
#include "services/tracking/create_trackers.h"
#include "support/files.h"
#include "support/journal.h"

namespace tessaro {

/// A test with the shipped configuration, and the game's trackers over the stand-in clients.
class ServicesTest : public testing::Test {
 protected:
  explicit ServicesTest(CallbackMode callbacks = CallbackMode::Stepped)
      : _sdks({.DataFolder = _data.Path(), .AssetsFolder = ShippedAssets(), .Callbacks = callbacks}) {
    // The contexts point into _config, so a test can still change a service setting before the
    // systems read it.
    _contexts.config().SetServiceConfig(&_config.Service);
    _contexts.config().SetThemeConfig(&_config.Themes.front());
  }

  std::vector<std::string> TakeEvents() const { return tessaro::TakeEvents(_data.Path()); }

  TemporaryFolder _data;
  Console _console;
  Assets _assets{ShippedAssets()};
  GameAssets _config = GameAssets::Load();
  Contexts _contexts;
  AppContext& _app = _contexts.app();
  Sdks _sdks;
  TrackingService _tracking{_contexts, CreateTrackers(_sdks, _config.Service)};
};

}  // namespace tessaro
