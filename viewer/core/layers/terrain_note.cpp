/*
 * The terrain note's text in each language, and its letter height and corner inset, which both
 * grow with the map's width.
 */
#include "viewer/core/layers/terrain_note.h"

namespace quorvel::viewer {

std::string_view TerrainNote(Language language) {
    return language == Language::German ? "Geländefarben ohne Höhendaten"
                                        : "Land colours, no elevation data";
}

int TerrainNotePixels(int mapWidth) {
    // For a map 950 pixels wide: 6 + 950 / 190 = 11 pixels, with an inset of 11 / 2 = 5.
    return 6 + mapWidth / 190;
}

int TerrainNoteInset(int mapWidth) {
    return TerrainNotePixels(mapWidth) / 2;
}

}  // namespace quorvel::viewer
