/*
 * Drives the behaviours of the object tree through their steps. A scheduled behaviour waits in
 * `_starting` until RunStartSteps calls its OnStart, and then receives OnUpdate from `_updating`
 * while it runs. Notifications walk the tree instead and reach only behaviours that have started.
 */
#include "engine/scene/stage.h"

#include "engine/core/console.h"

namespace tessaro {

Stage::Stage() : _root(new Object("Stage")) { _root->UpdateActivity(); }

Stage::~Stage() { Clear(); }

Object& Stage::Instantiate(std::string name, const Template& build, Object* parent) const {
  return (parent != nullptr ? *parent : DefaultParent()).Instantiate(std::move(name), build);
}

// Relies on Destroy taking the child out of the list at once, or the loop would not end.
void Stage::Clear() {
  while (!_root->Children().empty()) _root->Children().back()->Destroy();
  DeleteDestroyed();
}

void Stage::RunStartSteps() {
  // By index, because a start step may enable further behaviours.
  for (size_t i = 0; i < _starting.size(); ++i) {
    Behaviour* behaviour = _starting[i].Get();
    if (behaviour == nullptr || !behaviour->_isRunning || behaviour->_isStarted) continue;
    // Set before OnStart, so that a second entry for the same behaviour is skipped.
    behaviour->_isStarted = true;
    _updating.emplace_back(behaviour);
    Console::Guard([&] { behaviour->OnStart(); });
  }
  _starting.clear();
}

void Stage::RunUpdates() {
  for (const Ref<Behaviour>& behaviour : _updating) {
    if (behaviour && behaviour->_isRunning) Console::Guard([&] { behaviour->OnUpdate(); });
  }
  // Pruned after the loop, since erasing would upset the iteration. A behaviour that has only
  // stopped running keeps its place.
  std::erase_if(_updating, [](const Ref<Behaviour>& behaviour) { return !behaviour || !behaviour->_wantsUpdates; });
}

void Stage::NotifyPause(bool isPaused) {
  ForEachRunning([=](Behaviour& behaviour) { behaviour.OnApplicationPause(isPaused); });
}

void Stage::NotifyQuit() {
  ForEachRunning([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

void Stage::ForEachRunning(const std::function<void(Behaviour&)>& notify) {
  // Collected first, so that a notification may change the tree. The bare pointers need every
  // behaviour to stay allocated until the second loop ends.
  std::vector<Behaviour*> behaviours;
  _root->ForEachActive([&](const Object& object) {
    for (const std::unique_ptr<Behaviour>& behaviour : object.Behaviours()) behaviours.push_back(behaviour.get());
  });
  for (Behaviour* behaviour : behaviours) {
    if (behaviour->_isRunning && behaviour->_isStarted) Console::Guard([&] { notify(*behaviour); });
  }
}

}  // namespace tessaro
