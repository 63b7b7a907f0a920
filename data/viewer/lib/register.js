'use strict';
// Measures where a picture draws the water against where the frame's
// projection puts it: the coastline, lake shores and rivers of GMT's data
// are projected onto a step's picture and the picture's water pixels are
// slid over them; the shift that lays most of them on water is the picture's
// offset. A map and its water overlay are in register when both offsets are
// (0, 0) give or take a pixel.
const { execFileSync } = require('child_process');
const { REGION, toPixel } = require('./frame');
const { PALETTES } = require('./palettes');
const { gmt } = require('./gmt');

// GMT's multisegment dump: "> ... Level N" headers, then "lon lat" lines.
function parseSegments(text) {
  const segments = [];
  for (const line of text.split('\n')) {
    if (line.startsWith('>')) {
      const level = /Level (\d+)/.exec(line);
      segments.push({ level: level ? Number(level[1]) : 0, points: [] });
    } else if (line.trim() && segments.length) {
      const [lon, lat] = line.trim().split(/\s+/).map(Number);
      segments[segments.length - 1].points.push([lon, lat]);
    }
  }
  return segments;
}

// Every river of the frame, its class as its level; read once for all steps.
let allRivers;
const riversOfFrame = () => (allRivers ??= parseSegments(gmt(['coast', REGION, '-Df', '-Ia', '-M'])));

// The lines a step draws as water: coastline (shore level 1), lake shores
// (level 2) and rivers of the step's classes, each a list of [lon, lat].
function waterLines(step) {
  const shores = parseSegments(gmt(['coast', REGION, '-Df', `-A${step.minArea}`, '-W', '-M']));
  const linesOf = (segments, keep) => segments.filter(keep).map((s) => s.points);
  return {
    coast: linesOf(shores, (s) => s.level === 1),
    lakes: linesOf(shores, (s) => s.level === 2),
    rivers: linesOf(riversOfFrame(), (s) => step.riverClasses.includes(s.level)),
  };
}

// Points every half pixel along the lines inside a box of degrees
// { west, east, south, north }, as the pixels [x, y] they fall on.
function samplePoints(step, lines, box) {
  const points = [];
  const inBox = ([lon, lat]) => lon >= box.west && lon <= box.east && lat >= box.south && lat <= box.north;
  for (const line of lines) {
    for (let i = 0; i + 1 < line.length; i++) {
      if (!inBox(line[i]) || !inBox(line[i + 1])) continue;
      const a = toPixel(step, ...line[i]);
      const b = toPixel(step, ...line[i + 1]);
      const n = Math.max(1, Math.ceil(Math.hypot(b.x - a.x, b.y - a.y) * 2));
      for (let k = 0; k < n; k++) {
        points.push([Math.floor(a.x + ((b.x - a.x) * k) / n), Math.floor(a.y + ((b.y - a.y) * k) / n)]);
      }
    }
  }
  return points;
}

// A picture's pixels as RGBA bytes, row by row.
function readRaster(file, width, height) {
  const data = execFileSync('convert', [file, '-depth', '8', 'rgba:-'], { maxBuffer: width * height * 4 + 1024 });
  if (data.length !== width * height * 4) throw new Error(`${file} is not ${width}x${height}`);
  return { width, height, data };
}

// 1 where a predicate of (r, g, b, a) holds.
function maskOf(raster, test) {
  const { width, height, data } = raster;
  const mask = new Uint8Array(width * height);
  for (let i = 0; i < mask.length; i++) {
    mask[i] = test(data[4 * i], data[4 * i + 1], data[4 * i + 2], data[4 * i + 3]) ? 1 : 0;
  }
  return { width, height, mask };
}

// 1 where the pixel's nearest colour of a map's palette is one of roles:
// a line's rim that is more background than line goes to the background.
function nearestIn(raster, palette, roles) {
  const colours = Object.entries(palette).map(([role, hex]) => ({
    wanted: roles.includes(role),
    rgb: [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)),
  }));
  return maskOf(raster, (r, g, b) => {
    let best;
    let nearest = Infinity;
    for (const c of colours) {
      const d = (r - c.rgb[0]) ** 2 + (g - c.rgb[1]) ** 2 + (b - c.rgb[2]) ** 2;
      if (d < nearest) [best, nearest] = [c, d];
    }
    return best.wanted;
  });
}

// Keeps the pixels of a mask that touch a pixel outside it.
function edgesOf({ width, height, mask }) {
  const edges = new Uint8Array(mask.length);
  for (let y = 1; y + 1 < height; y++) {
    for (let x = 1; x + 1 < width; x++) {
      const i = y * width + x;
      if (!mask[i]) continue;
      edges[i] = mask[i - 1] & mask[i + 1] & mask[i - width] & mask[i + width] ? 0 : 1;
    }
  }
  return { width, height, mask: edges };
}

// Water on a map picture is markedly bluer than red, on either palette:
// sea, lakes, shores and rivers down to the faint rim of a thin line; land,
// borders and text are not. Only its edges count: a coastline slid out to
// sea would still lie on water.
const mapWater = (raster) => edgesOf(maskOf(raster, (r, g, b) => b - r > 30));
// The overlay is water wherever it is not transparent.
const overlayWater = (raster) => maskOf(raster, (r, g, b, a) => a >= 128);
// The plain map's own shores and rivers, without the rims that are more
// background than line.
const plainMapLines = (raster) => nearestIn(raster, PALETTES.Normal, ['shore', 'river']);

// The shift (dx, dy), at most reach pixels each way, that lays the most
// points on the mask; ties go to the smaller shift. hit: the share of the
// points on the mask at that shift; typical: the median share over all
// shifts, what a picture scores by chance. Points nearer the picture's edge
// than reach are left out: a shift would take them off the picture, and
// GMT's clipped outlines run along the frame there with no line drawn.
function offsetOf({ width, height, mask }, points, reach = 20) {
  const inReach = points.filter(([x, y]) => x >= reach && y >= reach && x < width - reach && y < height - reach);
  const stride = Math.max(1, Math.floor(inReach.length / 5000));
  const at = Int32Array.from(inReach.filter((_, i) => i % stride === 0), ([x, y]) => y * width + x);
  const share = (score) => (at.length ? score / at.length : 0);
  const shares = [];
  let best = { dx: 0, dy: 0, score: -1 };
  for (let dy = -reach; dy <= reach; dy++) {
    for (let dx = -reach; dx <= reach; dx++) {
      const shift = dy * width + dx;
      let score = 0;
      for (let i = 0; i < at.length; i++) score += mask[at[i] + shift];
      shares.push(share(score));
      const nearer = Math.abs(dx) + Math.abs(dy) < Math.abs(best.dx) + Math.abs(best.dy);
      if (score > best.score || (score === best.score && nearer)) best = { dx, dy, score };
    }
  }
  shares.sort((a, b) => a - b);
  return { dx: best.dx, dy: best.dy, hit: share(best.score), typical: shares[shares.length >> 1], points: at.length };
}

// The share of the plain map's line pixels that the overlay leaves
// uncovered: where the two are out of step, the map's own line shows beside
// the overlay's and the river is drawn twice.
function uncoveredShare(mapLines, overlay) {
  let lines = 0;
  let uncovered = 0;
  for (let i = 0; i < mapLines.mask.length; i++) {
    if (!mapLines.mask[i]) continue;
    lines++;
    if (!overlay.mask[i]) uncovered++;
  }
  return lines ? uncovered / lines : 0;
}

module.exports = {
  waterLines,
  samplePoints,
  readRaster,
  mapWater,
  overlayWater,
  plainMapLines,
  offsetOf,
  uncoveredShare,
};
