'use strict';
// The map's frame: latitude 47 to 55 north, longitude 6 to 15 east.
const FRAME = { south: 47, north: 55, west: 6, east: 15 };

function inFrame(lon, lat) {
  return lat > FRAME.south && lat < FRAME.north && lon > FRAME.west && lon < FRAME.east;
}

module.exports = { FRAME, inFrame };
