/*
 * Finds scenes by build index and builds them under the stage's root, at once or one per Update.
 * Both ways end in Build, which skips a scene that is loaded.
 */
#include "engine/scene/scenes.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/stage.h"

namespace tessaro {

Scene& Scenes::Get(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= std::ssize(_scenes)) {
    throw std::out_of_range(fmt::format("There is no scene with the build index {}", buildIndex));
  }
  return _scenes[buildIndex];
}

void Scenes::SetActive(int buildIndex) {
  const Scene& scene = Get(buildIndex);
  if (!scene.IsLoaded()) throw std::logic_error(fmt::format("The scene {} is not loaded", scene._name));
  Stage::Instance().SetDefaultParent(*scene._root);
}

void Scenes::Update() {
  // Built requests stay in the deque, whose growth at the end leaves the references from LoadAsync
  // valid.
  if (_nextLoad < _loads.size()) Build(_loads[_nextLoad++]._scene);
}

void Scenes::Build(Scene& scene) {
  if (!scene.IsLoaded()) scene._root = Stage::Instance().Root().Instantiate(scene._name, scene._build);
}

}  // namespace tessaro
