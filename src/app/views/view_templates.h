#pragma once

#include <map>
#include <string>

#include "engine/core/run_instance.h"
#include "engine/scene/object.h"

namespace tessaro {

class IView;

/// The templates of the run's views, by the name that an entity's `Asset` gives.
class ViewTemplates : public RunInstance<ViewTemplates> {
 public:
  using Table = std::map<std::string, Template, std::less<>>;

  explicit ViewTemplates(Table table = {}) : _table(std::move(table)) {}

  /// The template must put an `IView` on its root.
  void Add(std::string name, Template build) { _table.insert_or_assign(std::move(name), std::move(build)); }

  /// Builds a view under `parent`, or else in the active scene. Throws when the name yields no view.
  IView& Instantiate(const std::string& name, Object* parent) const;

 private:
  Table _table;
};

}  // namespace tessaro
