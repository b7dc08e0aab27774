#pragma once

#include "engine/world/quad.h"
#include "entity_model/game/cells.h"

namespace tessaro {

/// The depth of the table, which the camera sees from negative z. A cell is a unit square about its coordinates.
inline constexpr float kBoardDepth = 0.5F;

inline Vec3 OnBoard(Vec2 point) { return {point, kBoardDepth}; }

/// What lies over what on the board, from the bottom up. Particles come above all of it.
enum class BoardLayer { Background, Covers, Hints, Tiles, Shadows, Flaps, Hand };

/// A new child that shows a unit square.
Quad& AddQuad(Object& parent, std::string name, Vec3 localPosition, BoardLayer layer);

}  // namespace tessaro
