/*
 * Converts between text art and cells. ReadPictures gathers the blocks of all files into one map,
 * so a name must be unique across the whole folder, not just its file. Each block runs from a
 * heading to the next one and goes through Picture::Parse. ToTextArt goes the other way, from a
 * level to rows of signs.
 */
#include "levels/design/picture.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/resources.h"
#include "levels/design/text_file.h"
#include "levels/solver/cell_mask.h"
#include "puzzle/rules/bounds.h"

namespace tessaro {
namespace {

// No picture row can pass for a heading, because Parse gives ':' no meaning.
bool IsName(const std::string& line) { return line.ends_with(':'); }

void ReadPictureFile(const std::filesystem::path& file, std::map<std::string, Picture>& pictures) {
  const std::vector<std::string> lines = ReadContentLines(file);
  for (auto heading = lines.begin(); heading != lines.end();) {
    const auto next = std::find_if(heading + 1, lines.end(), IsName);
    try {
      // Only the first block can fail here, since each later one starts at a line that IsName
      // found.
      if (!IsName(*heading)) throw std::runtime_error("a picture starts with its name and a colon");
      const Picture picture = Picture::Parse({heading + 1, next});
      if (picture.Cells.empty() || !FitsMask(picture.Cells)) {
        throw std::runtime_error(fmt::format("must be from 1 x 1 to {} x {}", kMaxBoardWidth, kMaxBoardHeight));
      }
      const std::string name = heading->substr(0, heading->size() - 1);
      if (!pictures.emplace(name, picture).second) throw std::runtime_error("the name is taken");
    } catch (const std::runtime_error& error) {
      // Parse and the checks above know neither file nor picture, so both are put in front of
      // their message here.
      throw std::runtime_error(fmt::format("{}: {} {}", file.string(), *heading, error.what()));
    }
    heading = next;
  }
}

}  // namespace

Picture Picture::Parse(const std::vector<std::string>& rows) {
  Picture picture;
  for (int y = 0; y < std::ssize(rows); ++y) {
    // Rows come from the top but y counts from the bottom: of three rows, y = 0 reads rows[2].
    const std::string& row = rows[rows.size() - 1 - y];
    for (int x = 0; x < std::ssize(row); ++x) {
      const char sign = row[x];
      const Cell cell(x, y);
      if (sign == '.') continue;
      picture.Cells.insert(cell);
      if (sign == '?') {
        picture.SpareCells.insert(cell);
      } else if (sign >= 'A' && sign <= 'Z') {
        // The letter gives the colour index, so 'C' and 'c' both belong to shape 2.
        TilesOfColor(picture.Shapes, sign - 'A').insert(cell);
      } else if (sign >= 'a' && sign <= 'z') {
        TilesOfColor(picture.SolvedShapes, sign - 'a').insert(cell);
      } else if (sign != '#') {
        throw std::runtime_error(fmt::format("'{}' has no meaning", sign));
      }
    }
  }
  return picture;
}

std::map<std::string, Picture> ReadPictures(const std::filesystem::path& folder) {
  std::map<std::string, Picture> pictures;
  const std::filesystem::path parent = folder.parent_path();
  // The listed names are joined to the parent, so they include the folder itself.
  for (const std::string& name : Resources(parent).List(folder.filename().string(), ".txt")) {
    ReadPictureFile(parent / name, pictures);
  }
  return pictures;
}

std::string ToTextArt(const LevelData& level) {
  const Cell corner = GetBounds(level.LevelTiles).Max;
  std::vector<std::string> rows(corner.y + 1, std::string(corner.x + 1, '.'));
  const auto draw = [&](const CellSet& cells, int sign) {
    for (const Cell cell : cells) rows[corner.y - cell.y][cell.x] = static_cast<char>(sign);
  };
  // The board goes first, because the letters must replace its '#' signs.
  draw(level.LevelTiles, '#');
  for (const auto& [color, tiles] : level.Shapes) draw(tiles, 'A' + color);
  for (const auto& [color, tiles] : level.SolvedShapes) draw(tiles, 'a' + color);
  return fmt::format("{}\n", fmt::join(rows, "\n"));
}

}  // namespace tessaro
