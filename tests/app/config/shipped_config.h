#pragma once

#include <gtest/gtest.h>

#include "app/assets/assets.h"
#include "app/config/game_assets.h"
#include "support/files.h"

namespace tessaro {

/// A test of the configuration that the game ships with.
class ShippedConfig : public testing::Test {
 protected:
  Assets _assets{ShippedAssets()};
  GameAssets _config = GameAssets::Load();
};

}  // namespace tessaro
