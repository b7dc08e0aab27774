#pragma once

#include <string_view>

#include "ui/templates/sizes.h"
#include "ui/widgets/ui_background.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_label.h"

namespace tessaro {

/// A picture in its own colours. A sprite with a rim is sliced; any other keeps its shape.
UiImage& AddImage(Object& parent, std::string_view sprite, Vec2 size);

/// A picture that `styler` dresses from the theme, now and at every change of it.
UiImage& AddImage(Object& parent, std::string_view sprite, Vec2 size, UiStyledImage::Styler styler);

/// A white picture, such as "icon:settings", in the theme's colour for pictures.
UiImage& AddIcon(Object& parent, std::string_view sprite, Vec2 size = kIconSize);

/// A white picture in the colour of a label style.
UiImage& AddIcon(Object& parent, std::string_view sprite, Vec2 size, UiLabelStyle style);

/// A row on a plate with round ends, in a colour of the theme.
Object& AddPill(Object& parent, Vec2 size, std::function<Color(const IThemeConfig&)> color,
                Insets padding = kPillPadding);

/// One centred line, which shrinks to fit. With an empty key, its text is for code to set.
UiLabel& AddText(Object& parent, std::string_view key, UiLabelStyle style);

/// As `AddText`, but wrapped into as many lines as it needs.
UiLabel& AddParagraph(Object& parent, std::string_view key, UiLabelStyle style);

/// Covers the whole screen behind a view that fills the content area, and takes every touch.
UiBackground& AddBackground(Object& parent, UiBackgroundStyle style);

/// Makes the object stop touches without being seen.
UiImage& MakeHitArea(Object& object);

/// Gives the object a sliced image that stops touches, for a widget to dress.
UiImage& MakeSurface(Object& object);

}  // namespace tessaro
