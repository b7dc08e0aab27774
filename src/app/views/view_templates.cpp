/*
 * Turns a template name into a built view, and throws if the name is unknown or the result has no
 * `IView`.
 */
#include "app/views/view_templates.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/assets/asset_cache.h"
#include "app/views/view.h"
#include "engine/scene/stage.h"

namespace tessaro {

IView& ViewTemplates::Instantiate(const std::string& name, Object* parent) const {
  const auto found = _table.find(name);
  if (found == _table.end()) {
    IAssetCache::WarnOfMissing(name);
    throw std::invalid_argument(fmt::format("There is no view template named \"{}\"", name));
  }

  Object& object = Stage::Instance().Instantiate(name, found->second, parent);
  if (auto* view = object.Get<IView>()) return *view;
  // The object has already been built by now, so it is removed before the throw rather than left
  // in the scene.
  object.Destroy();
  throw std::logic_error(fmt::format("The template \"{}\" has no view on its root", name));
}

}  // namespace tessaro
