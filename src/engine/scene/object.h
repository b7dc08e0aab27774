#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"

namespace tessaro {

/// Builds an object's behaviours and children. None of their steps runs until it has returned.
using Template = std::function<void(Object& root)>;

/// What stays as it is when an object gets a new parent.
enum class Keep { LocalPose, WorldPose };

/// A node of the stage's tree: a name, a pose, behaviours and children. On a canvas, the world is the screen in pixels.
class Object final : public Mortal {
 public:
  ~Object();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// Ends the object and all below it at once. Their memory stays valid until the end of the frame.
  void Destroy();

  // The tree. Later siblings are drawn over earlier ones.

  Object* Parent() const { return _parent; }
  std::span<const std::unique_ptr<Object>> Children() const { return _children; }
  /// A new, empty last child.
  Object& AddChild(std::string name);
  /// A new last child, made from a template.
  Object& Instantiate(std::string name, const Template& build);
  /// Moves the object to the end of `parent`'s children.
  void SetParent(Object& parent, Keep keep);
  int SiblingIndex() const;
  /// An index out of range means the nearest end.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  bool IsActive() const { return _isActive; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool isActive);

  // Behaviours.

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }

  std::span<const std::unique_ptr<Behaviour>> Behaviours() const { return _behaviours; }

  /// The first behaviour that is a `T` (a class or an interface), enabled or not. Cheap enough for every frame.
  template <class T>
  T* Get() const {
    return static_cast<T*>(Find(typeid(T), [](Behaviour* behaviour) -> void* { return dynamic_cast<T*>(behaviour); }));
  }

  /// As `Get`, but null unless that behaviour is running.
  template <class T>
  T* GetRunning() const {
    T* found = Get<T>();
    return found != nullptr && found->IsRunning() ? found : nullptr;
  }

  /// The `T` on this object or on the nearest one above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found != nullptr || _parent == nullptr ? found : _parent->GetInParents<T>();
  }

  /// Calls `visit` for this object and every one below it that is active in the hierarchy, in drawing order. It must
  /// not change the tree.
  template <class Visit>
  void ForEachActive(const Visit& visit) {
    if (!_isActiveInHierarchy) return;
    visit(*this);
    for (const std::unique_ptr<Object>& child : _children) child->ForEachActive(visit);
  }

  // The pose.

  RectTransform& Rect() { return _rect; }
  const RectTransform& Rect() const { return _rect; }
  tessaro::Rect ParentRect() const;

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return _rotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;

  Mat4 WorldMatrix() const;
  /// From the object's space to its parent's, whose rectangle a walk down the tree knows already.
  Mat4 LocalMatrix(const tessaro::Rect& parentRect = {}) const;
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// Asks for a new picture, or a new layout and picture, if the object is active in the hierarchy.
  void Invalidate() const;
  void InvalidateLayout() const;

 private:
  friend class Stage;

  struct Lookup {
    const std::type_info* Type;
    void* Found;
  };

  explicit Object(std::string name);

  Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
  void* Find(const std::type_info& type, void* (*cast)(Behaviour*)) const;
  std::unique_ptr<Object> Detach();
  void UpdateActivity();
  void SpreadActivity(std::vector<Behaviour*>& affected);
  void EndLives();
  Vec3 WorldScale() const;

  std::string _name;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Behaviour>> _behaviours;
  std::vector<std::unique_ptr<Object>> _children;
  mutable std::vector<Lookup> _lookups;

  RectTransform _rect{*this};
  float _depth = 0;
  Quat _rotation{1, 0, 0, 0};
  Vec3 _scale{1};

  bool _isActive = true;
  bool _isActiveInHierarchy = false;
  bool _isBeingBuilt = false;
};

}  // namespace tessaro
