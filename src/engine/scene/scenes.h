#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/run_instance.h"
#include "engine/scene/object.h"

namespace tessaro {

/// A named part of the stage that is built as a whole. Its place in the list of scenes is its build index.
class Scene {
 public:
  Scene(std::string name, Template build) : _name(std::move(name)), _build(std::move(build)) {}

  bool IsLoaded() const { return static_cast<bool>(_root); }

 private:
  friend class Scenes;

  std::string _name;
  Template _build;
  Ref<Object> _root;
};

/// A scene on its way to being loaded.
class SceneLoad {
 public:
  explicit SceneLoad(Scene& scene) : _scene(scene) {}

  bool IsDone() const { return _scene.IsLoaded(); }
  /// From 0 to 1. A scene is built in a single step, so there is nothing in between.
  float Progress() const { return IsDone() ? 1 : 0; }

 private:
  friend class Scenes;

  Scene& _scene;
};

/// The scenes of the game. They load additively and stay for the run.
class Scenes : public RunInstance<Scenes> {
 public:
  explicit Scenes(std::vector<Scene> scenes) : _scenes(std::move(scenes)) {}

  Scene& Get(int buildIndex);

  void Load(int buildIndex) { Build(Get(buildIndex)); }
  /// The scene is built in a later frame, after those asked for earlier.
  const SceneLoad& LoadAsync(int buildIndex) { return _loads.emplace_back(Get(buildIndex)); }

  /// Makes a loaded scene the home of objects that are created without a parent.
  void SetActive(int buildIndex);

  /// Builds at most one waiting scene, so that no frame takes long.
  void Update();

 private:
  static void Build(Scene& scene);

  std::vector<Scene> _scenes;
  std::deque<SceneLoad> _loads;
  size_t _nextLoad = 0;
};

}  // namespace tessaro
