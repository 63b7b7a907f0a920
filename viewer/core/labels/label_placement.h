#pragma once
// Placing the cities' names so that a pilot can trust them.
//
// The most important city is placed first (the lowest Priority; among equals
// the one given first). Each name stands touching its own marker, on one of
// the places LabelPlaces gives, on the canvas, at least kLabelGap from every
// other name, and never over the marker of a city that keeps its name.
// Where a city finds no such place, the names placed before it try their
// other places to make room (a short chain of moves); where that fails too,
// the city gives way: it keeps neither name nor marker, since a marker
// without its name only puzzles. Whether a city keeps its name thus depends
// on the cities more important than it alone: a smaller city never costs a
// larger one its name.
//
// Other symbols (obstacles, airfields) are avoided where a place clear of
// them exists; where none is, the name takes the place that covers the least
// of them (symbol_cover.h). Near a big city's obstacles a clear place is
// often not to be had, and leaving the name out there would drop exactly the
// names a pilot looks for.

#include <optional>
#include <span>
#include <vector>

#include "viewer/core/labels/symbol_cover.h"
#include "viewer/core/layers/marker_pool.h"

namespace quorvel::viewer {

struct LabelRequest {
    int Priority = 0;  // lower places first; equal ones in the given order
    TwipRect Marker;   // the picture the name belongs to
    TwipSize Size;     // the name's text on one line
};

// Between a marker's picture and its name: the picture's own transparent
// edge and the text's side bearing make the two read as touching.
inline constexpr double kLabelStandoff = 30;
// The least room between two names (Chebyshev distance of their boxes).
inline constexpr double kLabelGap = 60;

// The places a name of the given size may take touching marker, the
// preferred first: right of it, level with it (where a reader looks first),
// then above and below starting at its left edge, left of it, and then the
// same sides slid along the marker as long as name and marker share at
// least half the marker's side.
std::vector<TwipRect> LabelPlaces(const TwipRect& marker, TwipSize size);

// The place of each request's name, in the requests' order; nothing where
// the city gives way (its marker is to be hidden too). symbols are the
// pictures of other markers that names avoid where they can, taken on a
// cover of the canvas.
std::vector<std::optional<TwipRect>> PlaceLabels(std::span<const LabelRequest> requests,
                                                 const SymbolCover& symbols, TwipSize canvas);
// The same with the symbols' boxes.
std::vector<std::optional<TwipRect>> PlaceLabels(std::span<const LabelRequest> requests,
                                                 std::span<const TwipRect> symbols,
                                                 TwipSize canvas);

}  // namespace quorvel::viewer
