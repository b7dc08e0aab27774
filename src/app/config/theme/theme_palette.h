#pragma once

#include "engine/core/color.h"

namespace tessaro {

class ConfigValue;

/// The named colours of a theme file. Since members refer to them, a theme that changes a few restyles everything.
class ThemePalette {
 public:
  explicit ThemePalette(const ConfigValue& names) : _names(names) {}

  /// The colour written as "#rrggbb", as a name of the palette, or as `{ From = COLOUR, Toward = COLOUR, By = 0.2 }`.
  Color Resolve(const ConfigValue& value) const { return Resolve(value, 0); }

 private:
  Color Resolve(const ConfigValue& value, int depth) const;

  const ConfigValue& _names;
};

}  // namespace tessaro
