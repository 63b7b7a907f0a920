#pragma once
// The layers filled from the object database, the state view and the redraw
// that rebuilds all markers.

#include <cstdint>
#include <optional>

namespace quorvel::viewer {

struct ViewerState;

// Each draws only while its switch is 1, hides the canvas while it adds
// markers and shows it again in every case. Airfields and cities stop at the
// first row that can't be read; objects skip such a row.
void DrawAirfields(ViewerState& state);
void DrawObjects(ViewerState& state);
void DrawCities(ViewerState& state);

// The objects of the chosen state on top of the map (no switch, no clearing).
// selectedTypNr is the chosen entry's number, nothing when none is chosen.
// A row that can't be read is skipped.
void DrawStateObjects(ViewerState& state, std::optional<std::int32_t> selectedTypNr);

// Order A: grid, airfields, objects, cities, water (cities over the others).
// Order B: grid, cities, airfields, objects, water (objects on top).
enum class RedrawOrder { A, B };

// The drawers of a redraw in the given order: grid, three database layers,
// water.
void DrawLayers(ViewerState& state, RedrawOrder order);

// ClearMarkers, UpdateScrollRanges, then DrawLayers.
void RedrawLayers(ViewerState& state, RedrawOrder order);

enum class Layer { Grid, Water, Airfields, Objects, Cities };

// The layer commands: switches layer on and redraws in the layer's order.
void SwitchLayerOn(ViewerState& state, Layer layer);

}  // namespace quorvel::viewer
