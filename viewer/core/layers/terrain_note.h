#pragma once
// The terrain maps colour land and water without elevation, since no
// elevation data is had for them; the window says so in the terrain map's
// top-left corner, in its own language.

#include <string_view>

#include "viewer/core/language.h"

namespace quorvel::viewer {

std::string_view TerrainNote(Language language);

// The note's letters grow with the map: their height in pixels for a map
// picture mapWidth pixels wide, and the note's inset from the map's corner.
int TerrainNotePixels(int mapWidth);
int TerrainNoteInset(int mapWidth);

}  // namespace quorvel::viewer
