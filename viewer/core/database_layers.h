#pragma once
// The layers filled from the object database: airfields, objects, cities.

namespace quorvel::viewer {

struct ViewerState;

// Each draws only while its switch is 1, hides the canvas while it adds
// markers and shows it again in every case. Airfields and cities stop at the
// first row that can't be read; objects skip such a row.
void DrawAirfields(ViewerState& state);
void DrawObjects(ViewerState& state);
void DrawCities(ViewerState& state);

}  // namespace quorvel::viewer
