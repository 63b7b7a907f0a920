'use strict';
// The 16 German states as polygons in degrees, read from the outlines that
// jvectormap-content ships in its Mercator pixel frame.

const outlines = require('jvectormap-content/de-merc.js');

// Official order of the states (alphabetical by German name): the numbers are
// the ones table Land hands out and table Objects refers to.
const STATE_ORDER = [
  'DE-BW', 'DE-BY', 'DE-BE', 'DE-BB', 'DE-HB', 'DE-HH', 'DE-HE', 'DE-MV',
  'DE-NI', 'DE-NW', 'DE-RP', 'DE-SL', 'DE-SN', 'DE-ST', 'DE-SH', 'DE-TH',
];

// jvectormap's Mercator: x = R * lon, y = -R * ln(tan(pi/4 + lat/2)).
const EARTH_RADIUS = 6381372;

function pixelToDegrees(inset) {
  const [min, max] = inset.bbox;
  const scale = (max.x - min.x) / inset.width;
  return ([px, py]) => {
    const x = min.x + (px - inset.left) * scale;
    const y = min.y + (py - inset.top) * scale;
    const lon = (x / EARTH_RADIUS) * (180 / Math.PI);
    const lat = (2 * Math.atan(Math.exp(-y / EARTH_RADIUS)) - Math.PI / 2) * (180 / Math.PI);
    return [lon, lat];
  };
}

// Pixel rings of an SVG path made of M, l and Z commands. The relative steps
// have two decimals, so the running sum is kept in hundredths to stay exact:
// borders shared by two states then meet at identical points.
function pathRings(path) {
  const rings = [];
  let ring = null;
  let x = 0;
  let y = 0;
  for (const [, cmd, args] of path.matchAll(/([MlZz])([^MlZz]*)/g)) {
    const nums = (args.match(/-?\d+(?:\.\d+)?/g) || []).map((n) => Math.round(Number(n) * 100));
    if (cmd === 'M') {
      [x, y] = nums;
      ring = [[x, y]];
      rings.push(ring);
    } else if (cmd === 'l') {
      for (let i = 0; i + 1 < nums.length; i += 2) {
        x += nums[i];
        y += nums[i + 1];
        ring.push([x, y]);
      }
    }
  }
  return rings;
}

function loadStates() {
  const toDegrees = pixelToDegrees(outlines.insets[0]);
  return STATE_ORDER.map((code, i) => {
    const entry = outlines.paths[code];
    const pixelRings = pathRings(entry.path);
    return {
      code,
      typNr: i + 1,
      name: entry.name,
      pixelRings,
      rings: pixelRings.map((r) => r.map(([px, py]) => toDegrees([px / 100, py / 100]))),
    };
  });
}

// Even-odd rule over all rings, so holes (Bremen inside Niedersachsen, Berlin
// inside Brandenburg) count as outside.
function ringsContain(rings, lon, lat) {
  let inside = false;
  for (const ring of rings) {
    for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
      const [xi, yi] = ring[i];
      const [xj, yj] = ring[j];
      if (yi > lat !== yj > lat && lon < ((xj - xi) * (lat - yi)) / (yj - yi) + xi) inside = !inside;
    }
  }
  return inside;
}

function stateAt(states, lon, lat) {
  return states.find((s) => ringsContain(s.rings, lon, lat)) || null;
}

// Borders between two states, without the national border and the coast
// (those come from the coastline data). The outlines were simplified state by
// state, so shared borders don't share points: an edge counts as a border
// between states when a step across it leads into another state, and each
// such border is kept once, from the state with the lower number.
const ACROSS = 0.02; // degrees, wider than the gaps between neighbouring outlines

function isInternalEdge(states, s, a, b) {
  const len = Math.hypot(b[0] - a[0], b[1] - a[1]);
  if (len === 0) return false;
  const mid = [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
  const normal = [(-(b[1] - a[1]) / len) * ACROSS, ((b[0] - a[0]) / len) * ACROSS];
  const sides = [1, -1].map((k) => stateAt(states, mid[0] + k * normal[0], mid[1] + k * normal[1]));
  const other = sides.find((t) => t && t !== s);
  return Boolean(other && other.typNr > s.typNr);
}

// Lines (lists of [lon, lat]) made of consecutive border edges.
function internalBorders(states) {
  const lines = [];
  for (const s of states) {
    for (const ring of s.rings) {
      let line = null;
      for (let i = 0; i < ring.length; i++) {
        const a = ring[i];
        const b = ring[(i + 1) % ring.length];
        if (!isInternalEdge(states, s, a, b)) {
          line = null;
        } else if (line) {
          line.push(b);
        } else {
          line = [a, b];
          lines.push(line);
        }
      }
    }
  }
  return lines;
}

module.exports = { loadStates, stateAt, internalBorders };
