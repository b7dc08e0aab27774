/*
 * Draws four small decorative shapes from a fixed table. Each becomes a rotated object whose
 * children are tile images, first the empty cells and then the coloured tiles, styled from the
 * theme.
 */
#include "screens/main_menu/scattered_shapes.h"

#include <vector>

#include "app/util/array_extensions.h"
#include "ui/templates/builders.h"

namespace tessaro {
namespace {

constexpr Vec2 kTileSize(84);

// Position is in the parent's units, while Tiles and Cells count in whole tiles from the shape's
// origin.
struct ScatteredShape {
  Vec2 Position;
  float Degrees;
  int ColorIndex;
  std::vector<Vec2> Tiles;
  /// The empty cells that its next fold would cover.
  std::vector<Vec2> Cells;
};

void AddTile(Object& shape, Vec2 cell, UiStyledImage::Styler styler) {
  // Cell {-1, -1} lands at {-84, -84}, so neighbouring tiles touch without a gap.
  AddImage(shape, "", kTileSize, std::move(styler)).GetObject().Rect().SetAnchoredPosition(cell * kTileSize);
}

void AddShape(Object& parent, const ScatteredShape& shape) {
  Object& object = parent.AddChild("Shape");
  object.Rect().SetAnchoredPosition(shape.Position);
  // Turns the whole object, so the tiles are placed as if upright and keep their grid.
  object.SetLocalRotation(FromEulerAngles({0, 0, shape.Degrees}));
  for (const Vec2 cell : shape.Cells) {
    AddTile(object, cell, [](UiImage& image, const IThemeConfig& theme) {
      image.SetSprite(theme.EmptyTile);
      image.SetColor(theme.EmptyTileColor);
    });
  }
  for (const Vec2 cell : shape.Tiles) {
    // The index is captured by value because the image keeps the styler, while the table is gone
    // once AddScatteredShapes returns.
    AddTile(object, cell, [index = shape.ColorIndex](UiImage& image, const IThemeConfig& theme) {
      const TileThemeConfig tile = ArrayExtensions::GetWrapped(theme.Tiles, index);
      image.SetSprite(tile.Tile);
      image.SetColor(tile.Color);
    });
  }
}

}  // namespace

void AddScatteredShapes(Object& parent) {
  // Cells mirror Tiles across one edge: in the first shape {0, 0} and {-1, 0} fold down onto {0,
  // -1} and {-1, -1}. A changed shape needs both lists changed.
  const ScatteredShape shapes[] = {
      {{-350, 460}, 14, 2, {{0, 0}, {-1, 0}}, {{0, -1}, {-1, -1}}},
      {{410, 420}, -16, 3, {{0, 0}}, {{0, -1}}},
      {{-410, -90}, -12, 0, {{0, 0}}, {{1, 0}}},
      {{440, -70}, 12, 4, {{0, 0}, {0, 1}}, {{-1, 0}, {-1, 1}}},
  };
  for (const ScatteredShape& shape : shapes) AddShape(parent, shape);
}

}  // namespace tessaro
