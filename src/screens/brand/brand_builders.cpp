#include "screens/brand/brand_builders.h"

#include "ui/templates/builders.h"

namespace tessaro {
namespace {

/// The size of the logo that goes with a name in the size of a title.
constexpr float kLogoSizeAtTitleSize = 190;

}  // namespace

UiImage& AddBrand(Object& parent, float logoSize) {
  Object& column = AddColumn(parent, {.Spacing = kSmallGap});
  column.Rect().Stretch();
  UiImage& logo = AddImage(column, "logo", Vec2(logoSize));
  AddText(column, Localization::KeyTessaroTitle, UiLabelStyle::Title).SizeFactor = logoSize / kLogoSizeAtTitleSize;
  return logo;
}

}  // namespace tessaro
