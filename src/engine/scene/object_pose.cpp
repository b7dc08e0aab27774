/*
 * Works out where an object sits, within its parent and in the world. The x and y of a position
 * come from the rectangle's anchors and the z from a separate depth. World values are computed on
 * demand by walking up the parents, so each call costs as much as the object lies deep.
 */
#include "engine/scene/object.h"

namespace tessaro {

Rect Object::ParentRect() const { return _parent != nullptr ? _parent->_rect.LocalRect() : tessaro::Rect{}; }

Vec3 Object::LocalPosition() const { return {_rect.PivotWithin(ParentRect()), _depth}; }

void Object::SetLocalPosition(Vec3 position) {
  // The part of the position that the anchors alone give; only the rest is stored. With the anchor
  // point at (100, 50), asking for (130, 40) stores (30, -10).
  const Vec2 anchor = _rect.PivotWithin(ParentRect()) - _rect.AnchoredPosition();
  _rect.SetAnchoredPosition(Vec2(position) - anchor);
  if (_depth != position.z) Invalidate();
  _depth = position.z;
}

void Object::SetLocalRotation(Quat rotation) {
  if (_rotation != rotation) Invalidate();
  _rotation = rotation;
}

void Object::SetLocalScale(Vec3 scale) {
  if (_scale != scale) Invalidate();
  _scale = scale;
}

Vec3 Object::Position() const { return WorldMatrix()[3]; }

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(_parent != nullptr ? _parent->ToLocal(position) : position);
}

Quat Object::Rotation() const { return _parent != nullptr ? _parent->Rotation() * _rotation : _rotation; }

Vec3 Object::WorldScale() const { return _parent != nullptr ? _parent->WorldScale() * _scale : _scale; }

Mat4 Object::WorldMatrix() const {
  return _parent != nullptr ? _parent->WorldMatrix() * LocalMatrix(ParentRect()) : LocalMatrix();
}

Mat4 Object::LocalMatrix(const tessaro::Rect& parentRect) const {
  const glm::mat3 axes = glm::mat3_cast(_rotation);
  return {Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
          Vec4(_rect.PivotWithin(parentRect), _depth, 1)};
}

// Undoes the ancestors first, then this object's translation, rotation and scale, the reverse of
// the order in which LocalMatrix applies them.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = _parent != nullptr ? _parent->ToLocal(worldPoint) : worldPoint;
  const Vec3 scaled = glm::inverse(_rotation) * (inParent - LocalPosition());
  // A flattened axis has no inverse; it is left as it is.
  return scaled / glm::mix(_scale, Vec3(1), glm::equal(_scale, Vec3(0)));
}

}  // namespace tessaro
