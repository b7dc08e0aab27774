#include "app/config/theme/theme_palette.h"

#include "app/config/file/config_value.h"

namespace tessaro {

namespace {

/// A colour that lies behind more names and blends than this is taken to be defined in a circle.
constexpr int kMaxDepth = 16;

}  // namespace

Color ThemePalette::Resolve(const ConfigValue& value, int depth) const {
  if (depth > kMaxDepth) value.Fail("is defined in terms of itself");
  if (value.IsTable()) {
    return Lerp(Resolve(value["From"], depth + 1), Resolve(value["Toward"], depth + 1), value["By"].AsFloat(0, 1));
  }
  const std::string& name = value.AsText();
  if (name.starts_with('#')) return value.AsColor();
  if (!_names.Has(name)) value.Fail("names \"" + name + "\", which is not in the palette");
  return Resolve(_names[name], depth + 1);
}

}  // namespace tessaro
