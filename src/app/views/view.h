#pragma once

#include <string>

#include "entity_model/game/game_entity.h"

namespace tessaro {

class Contexts;
class Object;

/// What shows a Game entity.
class IView {
 public:
  /// That of its object, and of the template that it was made from.
  virtual const std::string& Name() const = 0;
  virtual Object& GetObject() const = 0;
  virtual void Link(Contexts& contexts, GameEntity entity) = 0;

 protected:
  ~IView() = default;
};

}  // namespace tessaro
