'use strict';
// The map's frame and the zoom steps' pictures of it. Every map and overlay
// of a step is drawn from these alone, edge to edge with both axes linear in
// degrees, as the viewer projects its markers: a picture whose frame differs
// by a pixel shows its water beside the map's.
const FRAME = { south: 47, north: 55, west: 6, east: 15 };
const REGION = `-R${FRAME.west}/${FRAME.east}/${FRAME.south}/${FRAME.north}`;

// Step 3 is the canvas's design size (40095 x 47055 twips at 15 twips a
// pixel), steps 2 and 1 a half and a quarter of it. The smaller steps draw
// fewer rivers (WDBII classes) and lakes (least area in km²) and thinner pens.
const STEPS = [
  { set: '25', width: 668, height: 784, penScale: 0.7, riverClasses: [1, 2], minArea: 40 },
  { set: '50', width: 1337, height: 1569, penScale: 0.85, riverClasses: [1, 2, 3, 4], minArea: 8 },
  { set: '100', width: 2673, height: 3137, penScale: 1, riverClasses: [1, 2, 3, 4], minArea: 1 },
];

function inFrame(lon, lat) {
  return lat > FRAME.south && lat < FRAME.north && lon > FRAME.west && lon < FRAME.east;
}

// Where a point lies on a step's picture, in pixels from its top-left corner;
// pixel i covers i to i + 1.
function toPixel(step, lon, lat) {
  return {
    x: ((lon - FRAME.west) / (FRAME.east - FRAME.west)) * step.width,
    y: ((FRAME.north - lat) / (FRAME.north - FRAME.south)) * step.height,
  };
}

module.exports = { FRAME, REGION, STEPS, inFrame, toPixel };
