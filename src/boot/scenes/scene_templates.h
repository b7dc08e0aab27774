#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace tessaro {

class ITimeProvider;
struct GameAssets;

inline constexpr int kAppSceneIndex = 0;

/// The application scene and the game scene, by build index.
std::vector<Scene> CreateScenes(const GameAssets& config, ITimeProvider& timeProvider, unsigned seed);

}  // namespace tessaro
