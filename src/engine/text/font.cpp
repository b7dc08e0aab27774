/*
 * Loads a typeface, places the glyphs of a text, and turns single glyphs into pictures or SVG
 * paths. FreeType and HarfBuzz open the same file, so the glyph indices from Shape can be passed
 * to Rasterize and SvgPath. Metrics and positions are in ems, for the caller to scale. Rasterize
 * and SvgPath are const but change the size and the glyph slot of the shared face, so calls on one
 * font must not overlap.
 */
#include "engine/text/font.h"

#include <cmath>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/core/resources.h"

namespace tessaro {
namespace {

constexpr float kSubpixels = 64;  // FreeType counts in 64ths of a pixel.

// Writes one SVG command with its points: `L` with (96, 160) becomes `L1.5 2.5 `. The result 0
// tells FreeType to go on with the outline.
template <class... Points>
int AppendSegment(void* path, char command, const Points*... points) {
  std::string& text = *static_cast<std::string*>(path);
  text += command;
  ((text += fmt::format("{} {} ", points->x / kSubpixels, points->y / kSubpixels)), ...);
  return 0;
}

}  // namespace

/// FreeType draws the glyphs. HarfBuzz places them, since FreeType cannot read the kerning of modern typefaces.
struct Font::Faces {
  FT_Library Library = nullptr;
  FT_Face Face = nullptr;
  hb_font_t* Shaper = nullptr;

  // Also cleans up a half-filled object when Load gives up, since both calls accept null. Closing
  // the library closes its face too.
  ~Faces() {
    hb_font_destroy(Shaper);
    FT_Done_FreeType(Library);
  }

  float ToEms(long fontUnits) const { return static_cast<float>(fontUnits) / Face->units_per_EM; }

  bool LoadOutline(std::uint32_t glyph, float pixelsPerEm) const {
    // A resolution of 0 means 72 dpi, at which a point equals a pixel, so the size is in pixels
    // per em. It is set each time because the face keeps the size of the previous call.
    return FT_Set_Char_Size(Face, 0, std::lround(pixelsPerEm * kSubpixels), 0, 0) == 0 &&
           FT_Load_Glyph(Face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
  }
};

std::unique_ptr<Font> Font::Load(const Resources& resources, std::string_view name) {
  const auto path = resources.Find(fmt::format("fonts/{}.ttf", name));
  if (!path) return nullptr;
  auto faces = std::make_unique<Faces>();
  if (FT_Init_FreeType(&faces->Library) != 0 || FT_New_Face(faces->Library, path->c_str(), 0, &faces->Face) != 0 ||
      !FT_IS_SCALABLE(faces->Face)) {
    return nullptr;
  }
  hb_blob_t* file = hb_blob_create_from_file(path->c_str());
  hb_face_t* face = hb_face_create(file, 0);
  // Without a scale of its own, the font reports positions in font units, as ToEms expects.
  faces->Shaper = hb_font_create(face);
  // Each HarfBuzz object holds a reference to the one it was made from, so the shaper alone now
  // keeps the face and the file alive.
  hb_face_destroy(face);
  hb_blob_destroy(file);
  return std::unique_ptr<Font>(new Font(std::move(faces)));
}

Font::Font(std::unique_ptr<Faces> faces) : _faces(std::move(faces)) {
  _lineHeight = _faces->ToEms(_faces->Face->height);
  // The bearing of an H is the height of its top above the baseline. NO_SCALE keeps it in font
  // units.
  if (FT_Load_Char(_faces->Face, 'H', FT_LOAD_NO_SCALE) == 0) {
    _capHeight = _faces->ToEms(_faces->Face->glyph->metrics.horiBearingY);
  }
}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view text, Ligatures ligatures) const {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  const hb_feature_t feature{HB_TAG('l', 'i', 'g', 'a'), ligatures == Ligatures::On, HB_FEATURE_GLOBAL_START,
                             HB_FEATURE_GLOBAL_END};
  hb_shape(_faces->Shaper, buffer, &feature, 1);

  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer));
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    // After shaping, `codepoint` holds a glyph index, and `cluster` the byte where the glyph's
    // text begins. A ligature of the f and i at bytes 3 and 4 has Byte 3.
    glyphs[i] = {.Index = infos[i].codepoint,
                 .Byte = infos[i].cluster,
                 .Advance = _faces->ToEms(positions[i].x_advance),
                 .Offset = {_faces->ToEms(positions[i].x_offset), _faces->ToEms(positions[i].y_offset)}};
  }
  hb_buffer_destroy(buffer);
  return glyphs;
}

GlyphRaster Font::Rasterize(std::uint32_t glyph, float pixelsPerEm, float shift) const {
  if (!_faces->LoadOutline(glyph, pixelsPerEm)) return {};
  FT_GlyphSlot slot = _faces->Face->glyph;
  // Must come before rendering to affect the edge pixels: a shift of 0.25 moves the outline by 16
  // of 64 steps.
  FT_Outline_Translate(&slot->outline, std::lround(shift * kSubpixels), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

  // A clear pixel all round lets the glyph's edge fade out when it is drawn scaled or turned.
  const Vec2Int size(slot->bitmap.width, slot->bitmap.rows);
  // The second value is the lower left corner relative to the glyph's origin, border included.
  // With a top of 10 and 12 rows, the glyph's bottom is at -2 and the picture's at -3.
  GlyphRaster raster{Bitmap(size + 2), Vec2Int(slot->bitmap_left, slot->bitmap_top - size.y) - 1};
  for (int row = 0; row < size.y; ++row) {
    for (int x = 0; x < size.x; ++x) {
      // FreeType's rows run from the top here, the picture's from the bottom: of 12 rows, row 0
      // goes to y 12 and row 11 to y 1. The pitch is used because a row may be longer than its
      // pixels.
      raster.Picture.At(x + 1, size.y - row) = {255, 255, 255, slot->bitmap.buffer[row * slot->bitmap.pitch + x]};
    }
  }
  return raster;
}

std::string Font::SvgPath(std::uint32_t glyph, float unitsPerEm) const {
  using Point = const FT_Vector*;
  // The fields left out, `shift` and `delta`, are zero, so the points arrive unaltered, with y
  // growing upwards.
  const FT_Outline_Funcs segments{
      .move_to = [](Point to, void* path) { return AppendSegment(path, 'M', to); },
      .line_to = [](Point to, void* path) { return AppendSegment(path, 'L', to); },
      .conic_to = [](Point control, Point to, void* path) { return AppendSegment(path, 'Q', control, to); },
      .cubic_to = [](Point first, Point second, Point to,
                     void* path) { return AppendSegment(path, 'C', first, second, to); }};
  std::string path;
  // A glyph that cannot be loaded gives an empty path.
  if (_faces->LoadOutline(glyph, unitsPerEm)) FT_Outline_Decompose(&_faces->Face->glyph->outline, &segments, &path);
  return path;
}

}  // namespace tessaro
