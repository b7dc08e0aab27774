#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/resources.h"
#include "engine/scene/object.h"

namespace tessaro {

class Font;

/// The canvas above the game's on which the placeholders appear, and the parts that they are made of.
///
/// Like the screens of a real ad client, they know nothing of the game's widgets, themes or texts.
class AdCanvas {
 public:
  static constexpr Color kGround = Color::FromRgb(0x1b2230);
  static constexpr Color kFace = Color::FromRgb(0x323d52);
  static constexpr Color kInk = Color::FromRgb(0xf3f5f9);
  static constexpr Color kSoftInk = Color::FromRgb(0xb2bdd0);
  static constexpr Color kAccent = Color::FromRgb(0x7fd8c4);
  static constexpr float kMargin = 48;
  static constexpr float kButtonHeight = 124;

  explicit AdCanvas(const std::filesystem::path& assetsFolder);
  ~AdCanvas();

  /// The canvas's object, made when first asked for.
  Object& Root();

  /// A sprite with a border is sliced; any other keeps its shape.
  Image& AddImage(Object& parent, const std::string& sprite, Color color);
  Label& AddLabel(Object& parent, std::string_view text, float size, Color color);

  /// Makes `root` cover the screen and take all touches, with a button that destroys it and then calls `onClosed`.
  /// Returns the safe area within it.
  Object& BuildFullScreen(Object& root, std::function<void()> onClosed);

 private:
  Resources _resources;
  std::unique_ptr<Font> _font;
  std::map<std::string, std::unique_ptr<Sprite>> _sprites;
  Ref<Object> _root;
};

}  // namespace tessaro
