/*
 * Keeps the stage's tree and decides when the behaviours in it take their steps. A parent owns its
 * children, and each object stores whether it is active in the hierarchy. Every change that can
 * affect this, such as a new parent, a build or a destruction, goes through UpdateActivity, which
 * settles the flags of the whole branch and then calls the behaviours. Destroyed objects are
 * handed to the stage, so pointers to them outlast the calls in progress.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/stage.h"

namespace tessaro {

Object::Object(std::string name) : _name(std::move(name)) { ++Stage::Instance()._objectCount; }

Object::~Object() { --Stage::Instance()._objectCount; }

void Object::Destroy() {
  if (!IsAlive()) return;
  EndLife();
  // The object no longer counts as alive, so this turns the whole branch inactive, and running
  // behaviours get OnDisable before any OnDestroy below.
  UpdateActivity();
  EndLives();
  if (_parent != nullptr) Stage::Instance()._destroyed.push_back(Detach());
}

void Object::EndLives() {
  EndLife();
  // By index and from the back, because a destruction step may destroy or add others.
  for (size_t i = _children.size(); i-- > 0;) {
    if (i < _children.size()) _children[i]->EndLives();
  }
  for (size_t i = _behaviours.size(); i-- > 0;) _behaviours[i]->Destroy();
}

Object& Object::AddChild(std::string name) {
  // The constructor is private, which rules out std::make_unique.
  Object& child = *_children.emplace_back(new Object(std::move(name)));
  child._parent = this;
  child.UpdateActivity();
  return child;
}

Object& Object::Instantiate(std::string name, const Template& build) {
  Object& root = AddChild(std::move(name));
  root._isBeingBuilt = true;
  // AddChild may have made the root active already. This turns it off again, so what the template
  // adds stays inactive and takes no step until the build is over.
  root.UpdateActivity();
  try {
    build(root);
  } catch (...) {
    // Takes the half-built branch out of the tree. Behaviours that were not created get no
    // OnDestroy.
    root.Destroy();
    throw;
  }
  root._isBeingBuilt = false;
  root.UpdateActivity();
  return root;
}

void Object::SetParent(Object& parent, Keep keep) {
  if (!IsAlive()) return;
  if (!parent.IsAlive()) return Destroy();
  // The walk starts at the new parent itself, so an object cannot become its own parent either. A
  // loop would cut the branch off from the tree and leave it owning itself.
  for (const Object* above = &parent; above != nullptr; above = above->_parent) {
    if (above == this) throw std::logic_error("Cannot move " + _name + " below itself");
  }

  // The world pose depends on the old parent, so it is read before the move.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  // Needed here because UpdateActivity does nothing when the object is as active under the new
  // parent as under the old one.
  InvalidateLayout();
  parent._children.push_back(Detach());
  _parent = &parent;
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetLocalRotation(glm::normalize(glm::inverse(parent.Rotation()) * rotation));
    SetLocalScale(scale / parent.WorldScale());
  }
  UpdateActivity();
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = _parent->_children.begin() + SiblingIndex();
  // The pointer is moved out first, since erasing it in place would delete the object. The caller
  // has to store the result for the same reason.
  std::unique_ptr<Object> self = std::move(*place);
  _parent->_children.erase(place);
  _parent = nullptr;
  return self;
}

int Object::SiblingIndex() const {
  if (_parent == nullptr) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (_parent == nullptr) return;
  auto& siblings = _parent->_children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  // The siblings in between move up by one and keep their order. In A B C D, moving A to 2 gives B
  // C A D, and moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  InvalidateLayout();
}

void Object::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Object::SetActive(bool isActive) {
  if (_isActive == isActive) return;
  _isActive = isActive;
  UpdateActivity();
}

void Object::UpdateActivity() {
  // The flags settle first, so that every step sees the final state and may change the tree as it likes.
  std::vector<Behaviour*> affected;
  SpreadActivity(affected);
  // Two passes, so that everything that became active together is created before anything is
  // enabled. Both check the state again, because an earlier step may have changed it.
  for (Behaviour* behaviour : affected) behaviour->CreateIfDue();
  for (Behaviour* behaviour : affected) behaviour->UpdateRunning();
}

void Object::SpreadActivity(std::vector<Behaviour*>& affected) {
  const bool isActive = _isActive && !_isBeingBuilt && IsAlive() && (!_parent || _parent->_isActiveInHierarchy);
  // An unchanged flag ends the walk, because the children depend on nothing above but this flag.
  if (isActive == _isActiveInHierarchy) return;
  _isActiveInHierarchy = isActive;
  // Asks the stage directly, because the object's own InvalidateLayout would do nothing once it
  // has become inactive.
  Stage::Instance().InvalidateLayout();
  for (const std::unique_ptr<Behaviour>& behaviour : _behaviours) affected.push_back(behaviour.get());
  for (const std::unique_ptr<Object>& child : _children) child->SpreadActivity(affected);
}

Behaviour& Object::Attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour& attached = *_behaviours.emplace_back(std::move(behaviour));
  attached._object = this;
  // A type that was looked up in vain before may be found now.
  _lookups.clear();
  InvalidateLayout();
  attached.CreateIfDue();
  attached.UpdateRunning();
  return attached;
}

void* Object::Find(const std::type_info& type, void* (*cast)(Behaviour*)) const {
  if (_behaviours.empty()) return nullptr;
  for (const Lookup& lookup : _lookups) {
    // Compares addresses, which is quick. If one type had two of them, it would only get a second
    // entry.
    if (lookup.Type == &type) return lookup.Found;
  }
  void* found = nullptr;
  for (size_t i = 0; i < _behaviours.size() && found == nullptr; ++i) found = cast(_behaviours[i].get());
  // A failed search is stored too, so asking again for something that is not there costs no casts.
  _lookups.push_back({&type, found});
  return found;
}

void Object::Invalidate() const {
  if (_isActiveInHierarchy) Stage::Instance().Invalidate();
}

void Object::InvalidateLayout() const {
  if (_isActiveInHierarchy) Stage::Instance().InvalidateLayout();
}

}  // namespace tessaro
