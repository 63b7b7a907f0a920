#pragma once
// The layers filled from the object database: airfields, objects, cities.

namespace quorvel::viewer {

struct ViewerState;

// Each draws only while its switch is 1, the markers of its Typ range in the
// layer table. Airfields and cities stop at the first row that can't be read;
// objects skip such a row.
void DrawAirfields(ViewerState& state);
void DrawObjects(ViewerState& state);
void DrawCities(ViewerState& state);

}  // namespace quorvel::viewer
