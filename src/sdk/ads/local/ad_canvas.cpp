/*
 * Makes the canvas for the placeholders and the images, labels and full-screen frame that they are
 * built from. The canvas object, the font and the sprites are each loaded or made on first need.
 * Images and labels get plain pointers to sprites and the font that AdCanvas owns, so it must
 * outlive them. Call Root() before AddLabel, because the font is loaded there.
 */
#include "sdk/ads/local/ad_canvas.h"

#include "engine/canvas/canvas.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/stage.h"
#include "engine/text/font.h"
#include "sdk/ads/local/placeholder_button.h"
#include "sdk/ads/local/safe_frame.h"

namespace tessaro {
namespace {

constexpr int kCanvasOrder = 2;
constexpr Vec2 kReferenceResolution{1080, 1920};

}  // namespace

AdCanvas::AdCanvas(const std::filesystem::path& assetsFolder) : _resources(assetsFolder) {}

AdCanvas::~AdCanvas() {
  if (_root) _root->Destroy();
}

Object& AdCanvas::Root() {
  if (!_root) {
    _font = Font::Load(_resources, "Quicksand-Bold");
    _root = Stage::Instance().Root().Instantiate(
        "AdCanvas", [](Object& root) { root.Add<Canvas>(kCanvasOrder, kReferenceResolution); });
  }
  return *_root;
}

Image& AdCanvas::AddImage(Object& parent, const std::string& sprite, Color color) {
  // A new name gets an empty entry, which is filled at once. If loading gives null, the entry
  // stays empty, the image is made without a sprite, and the next call for that name tries again.
  std::unique_ptr<Sprite>& loaded = _sprites[sprite];
  if (!loaded) loaded = Sprite::Load(_resources, sprite);
  const bool isSliced = loaded && loaded->Border() > 0;
  Image& image =
      parent.AddChild("Image").Add<Image>(loaded.get(), isSliced ? ImageMode::Sliced : ImageMode::PreserveAspect);
  image.SetColor(color);
  return image;
}

Label& AdCanvas::AddLabel(Object& parent, std::string_view text, float size, Color color) {
  Label& label = parent.AddChild("Label").Add<Label>();
  label.SetFont(_font.get());
  label.SetMaxSize(size);
  label.SetColor(color);
  label.SetText(text);
  label.GetObject().Rect().Stretch();
  return label;
}

Object& AdCanvas::BuildFullScreen(Object& root, std::function<void()> onClosed) {
  root.Rect().Stretch();
  Image& ground = root.Add<Image>();
  ground.SetColor(kGround);
  ground.SetRaycastTarget(true);

  Object& safeArea = root.AddChild("SafeArea");
  safeArea.Add<SafeFrame>();

  Object& close = AddImage(safeArea, "circle", kFace).GetObject();
  close.SetName("AdCloseButton");
  close.Rect().SetAnchors({1, 1}, {1, 1}).SetSizeDelta(Vec2(kButtonHeight));
  // The offset is -(48 + 62) = -110 on both axes from the top right corner, so a centred button
  // keeps a margin of 48.
  close.Rect().SetAnchoredPosition(Vec2(-kMargin - kButtonHeight / 2));
  close.Add<PlaceholderButton>([&root, onClosed = std::move(onClosed)] {
    root.Destroy();
    onClosed();
  });
  AddImage(close, "icon:close", kInk).GetObject().Rect().Stretch(Insets::All(28));
  return safeArea;
}

}  // namespace tessaro
