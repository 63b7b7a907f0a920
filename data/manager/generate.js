#!/usr/bin/env node
// Draws every picture of Quorvel Manager from the German state boundaries of
// jvectormap-content (MIT) with ImageMagick's `convert`:
//   data/package/Images/      the picture files beside the program
//                             (<base name>.gif on, <base name>_hi.gif off, yes.gif, no.gif)
//   manager/app/resources/    the pictures built into the program (map_<key>.png on,
//                             map_<key>_off.png off, check.png, cross.png, ...)
// Every picture is exactly as large as the control that shows it (15 twips a pixel).
//
// The map pictures are stacked rectangles that together form the map of
// Germany. The rectangles were cut from one map in an equidistant conic
// projection; fitting the states' projected bounding boxes to the rectangles
// by least squares gives central meridian 10.25 E, standard parallel 47 N,
// equal scales on both axes within 2 % and an error of
// about two pixels at the edges. Each state's outline is then stretched onto
// its own rectangle, so every picture fills its control, and the pictures are
// cut from one partition of the page's pixels, so neighbours share their
// edges with no gap and no overlap (see partition()).
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const germany = require('jvectormap-content/de-merc.js');

const repo = path.resolve(__dirname, '..', '..');
const imagesDir = path.join(repo, 'data', 'package', 'Images');
const resourceDir = path.join(repo, 'manager', 'app', 'resources');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-pictures-'));

const TWIPS = 15;
const ORANGE = '#FF9C52';

// Key, base name and map picture rectangle (Left, Top, Width, Height in twips).
const STATES = [
  ['BW', 'Baden-Wuerttemberg', 885, 3675, 1245, 1440],
  ['BY', 'Bayern', 1530, 3150, 2055, 2160],
  ['BE', 'Berlin', 3210, 1800, 210, 150],
  ['BB', 'Brandenburg', 2535, 1245, 1335, 1350],
  ['HB', 'Bremen', 1410, 1470, 120, 105],
  ['HH', 'Hamburg', 1890, 1170, 195, 150],
  ['HE', 'Hessen', 1035, 2475, 990, 1365],
  ['MV', 'Mecklenburg-Vorpommern', 2250, 510, 1410, 975],
  ['NI', 'Niedersachsen', 615, 1020, 1920, 1635],
  ['NW', 'Nordrhein-Westfalen', 240, 1875, 1470, 1380],
  ['RP', 'Rheinland-Pfalz', 300, 2925, 975, 1245],
  ['SL', 'Saarland', 390, 3750, 435, 315],
  ['SN', 'Sachsen', 2760, 2430, 1230, 945],
  ['ST', 'Sachsen-Anhalt', 2205, 1575, 1005, 1290],
  ['SH', 'Schleswig-Holstein', 1290, 240, 1170, 1110],
  ['TH', 'Thueringen', 1935, 2460, 1080, 885],
].map(([key, baseName, left, top, width, height]) => ({ key, baseName, left, top, width, height }));

// The names in the order of the indicators, with the Top of each indicator.
const NAME_LIST = [
  ['Baden-Württemberg', 1020], ['Bayern', 1245], ['Berlin', 1470], ['Brandenburg', 1710],
  ['Bremen', 1950], ['Hamburg', 2190], ['Hessen', 2430], ['Mecklenburg-Vorpommern', 2670],
  ['Niedersachsen', 2910], ['Nordrhein-Westfalen', 3150], ['Rheinland-Pfalz', 3390],
  ['Saarland', 3630], ['Sachsen', 3870], ['Sachsen-Anhalt', 4110], ['Schleswig-Holstein', 4350],
  ['Thüringen', 4590],
];
const NAME_LIST_RECT = { left: 4245, top: 915, width: 2610, height: 3840 };
const INDICATOR = { width: 165, height: 105 };

const px = (twips) => Math.round(twips / TWIPS);

// Pictures carry no time stamps, so a rerun changes no committed file.
function convert(args) {
  const out = args[args.length - 1];
  const stable = out.endsWith('.png') ? ['-define', 'png:exclude-chunks=date,time'] : [];
  execFileSync('convert', [...args.slice(0, -1), ...stable, out], {
    stdio: ['ignore', 'ignore', 'inherit'],
  });
}

// --- boundaries -------------------------------------------------------------

// jvectormap paths: "M x,y" absolute, "l dx,dy ..." relative, "Z" closes a ring.
function parseRings(d) {
  const rings = [];
  let ring = null;
  let x = 0;
  let y = 0;
  for (const [, command, args] of d.matchAll(/([MlZ])([^MlZ]*)/g)) {
    const n = args.split(/[ ,]+/).filter((s) => s.length).map(Number);
    if (command === 'Z') {
      ring = null;
      continue;
    }
    for (let i = 0; i < n.length; i += 2) {
      if (command === 'M' && i === 0) {
        x = n[0];
        y = n[1];
        ring = [];
        rings.push(ring);
      } else {
        x += n[i];
        y += n[i + 1];
      }
      ring.push([x, y]);
    }
  }
  return rings;
}

// The map's own Mercator pixels back to degrees.
const inset = germany.insets[0];
const metresPerPixel = (inset.bbox[1].x - inset.bbox[0].x) / inset.width;
const EARTH_RADIUS = 6381372; // jvectormap's sphere
function toDegrees([px_, py]) {
  const x = inset.bbox[0].x + px_ * metresPerPixel;
  const y = inset.bbox[0].y + py * metresPerPixel;
  const lon = (x / EARTH_RADIUS) * (180 / Math.PI);
  const lat = Math.atan(Math.sinh(-y / EARTH_RADIUS)) * (180 / Math.PI);
  return [lon, lat];
}

// Equidistant conic, standard parallel 47, central meridian 10.25; y grows southwards.
const RAD = Math.PI / 180;
const PARALLEL = 47;
const MERIDIAN = 10.25;
const rho0 = 1 / Math.tan(PARALLEL * RAD) / RAD + PARALLEL;
function project([lon, lat]) {
  const rho = rho0 - lat;
  const theta = (lon - MERIDIAN) * Math.sin(PARALLEL * RAD) * RAD;
  return [rho * Math.sin(theta), rho * Math.cos(theta) - rho0];
}

// The map pictures show the mainland parts the rectangles were cut for:
// Heligoland lies far out to sea off Schleswig-Holstein, and Bremerhaven is an
// exclave of Bremen north of Niedersachsen's rectangle for Bremen.
function belongsToPicture(key, ring) {
  if (key === 'SH') return !ring.every(([lon]) => lon < 8.0);
  if (key === 'HB') return !ring.every(([, lat]) => lat > 53.4);
  return true;
}

function stateRings(key) {
  const entry = germany.paths[`DE-${key}`];
  if (!entry) throw new Error(`no boundary for ${key}`);
  return parseRings(entry.path)
    .map((ring) => ring.map(toDegrees))
    .filter((ring) => belongsToPicture(key, ring))
    .map((ring) => ring.map(project));
}

function boundsOf(rings) {
  const b = [Infinity, Infinity, -Infinity, -Infinity];
  for (const ring of rings) {
    for (const [x, y] of ring) {
      b[0] = Math.min(b[0], x);
      b[1] = Math.min(b[1], y);
      b[2] = Math.max(b[2], x);
      b[3] = Math.max(b[3], y);
    }
  }
  return b;
}

// Rings in pixels of a picture of width x height, the bounds stretched onto it.
function fitRings(rings, bounds, width, height) {
  const [x0, y0, x1, y1] = bounds;
  return rings.map((ring) =>
    ring.map(([x, y]) => [((x - x0) / (x1 - x0)) * width, ((y - y0) / (y1 - y0)) * height]),
  );
}

function mvgPath(rings) {
  const d = rings
    .map((ring) => 'M ' + ring.map(([x, y]) => `${x.toFixed(2)},${y.toFixed(2)}`).join(' L ') + ' Z')
    .join(' ');
  return `path '${d}'`;
}

// --- drawing ----------------------------------------------------------------

// GIF knows only fully transparent or opaque pixels.
function gifAlpha(file) {
  return file.endsWith('.gif') ? ['-channel', 'A', '-threshold', '50%', '+channel'] : [];
}

// --- the map as one partition of pixels ---------------------------------------
//
// Each state is stretched onto its own rectangle, so neighbours drawn one by
// one would leave slivers between them and overlap elsewhere. The pictures are
// therefore cut from one partition of the page's pixels: every pixel of
// Germany belongs to exactly one state, so neighbours share their edges.

const PAGE = { width: px(7455), height: px(5535) };
// How far a sliver between two states may reach: wider openings are sea or
// abroad.
const SLIVER = 5;

// The pixels of the page inside one state's outline, 1 or 0.
function pageMask(s, rings) {
  const mvg = [
    `viewbox 0 0 ${PAGE.width} ${PAGE.height}`,
    'fill-rule evenodd',
    "fill 'white'",
    'stroke none',
    `translate ${px(s.left)},${px(s.top)}`,
    mvgPath(rings),
  ].join('\n');
  const gray = execFileSync('convert', [
    '-size', `${PAGE.width}x${PAGE.height}`, 'xc:black', '+antialias', '-draw', mvg,
    '-depth', '8', 'gray:-',
  ], { maxBuffer: 1 << 24 });
  return Uint8Array.from(gray, (v) => (v >= 128 ? 1 : 0));
}

function holds(s, x, y) {
  return x >= px(s.left) && x < px(s.left + s.width) && y >= px(s.top) && y < px(s.top + s.height);
}

// The state (index into STATES) of each pixel of the page, -1 for none:
// where outlines overlap, the state higher in the stack; a sliver between
// states goes to the nearest one whose rectangle holds it.
function partition() {
  const stack = [12, 16, 7, 15, 10, 9, 2, 8, 13, 4, 3, 1, 6, 11, 14, 5];
  const labels = new Int16Array(PAGE.width * PAGE.height).fill(-1);
  const order = STATES.map((s, i) => i).sort((a, b) => stack[b] - stack[a]);
  for (const i of order) {
    const s = STATES[i];
    const rings = stateRings(s.key);
    const mask = pageMask(s, fitRings(rings, boundsOf(rings), px(s.width), px(s.height)));
    // A pixel past the rectangle's edge would be in no picture.
    mask.forEach((inside, p) => {
      if (inside && holds(s, p % PAGE.width, Math.floor(p / PAGE.width))) labels[p] = i;
    });
  }
  const filled = Int16Array.from(labels);
  for (let y = 0; y < PAGE.height; y++) {
    for (let x = 0; x < PAGE.width; x++) {
      if (labels[y * PAGE.width + x] >= 0) continue;
      const nearest = new Map();  // state -> squared distance
      for (let dy = -SLIVER; dy <= SLIVER; dy++) {
        for (let dx = -SLIVER; dx <= SLIVER; dx++) {
          const nx = x + dx;
          const ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= PAGE.width || ny >= PAGE.height) continue;
          const l = labels[ny * PAGE.width + nx];
          const d = dx * dx + dy * dy;
          if (l >= 0 && d <= SLIVER * SLIVER && !(nearest.get(l) <= d)) nearest.set(l, d);
        }
      }
      if (nearest.size < 2) continue;
      const fitting = [...nearest].filter(([l]) => holds(STATES[l], x, y));
      fitting.sort((a, b) => a[1] - b[1] || a[0] - b[0]);
      if (fitting.length) filled[y * PAGE.width + x] = fitting[0][0];
    }
  }
  return filled;
}

const RGB = {
  orange: [0xFF, 0x9C, 0x52],
  orangeRim: [0xB8, 0x5A, 0x14],
  grey: [0xD2, 0xD2, 0xD2],
  hatch: [0x8C, 0x8C, 0x8C],
  greyRim: [0x6E, 0x6E, 0x6E],
};

// A state's picture from the partition: filled, its outline a pixel darker;
// the off picture hatched in lines that run on across its neighbours.
function writeStatePicture(file, labels, i, on) {
  const s = STATES[i];
  const left = px(s.left);
  const top = px(s.top);
  const w = px(s.width);
  const h = px(s.height);
  const mine = (x, y) =>
    x >= 0 && y >= 0 && x < w && y < h && labels[(top + y) * PAGE.width + left + x] === i;
  const rgba = Buffer.alloc(w * h * 4);
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      if (!mine(x, y)) continue;
      const rim = !mine(x - 1, y) || !mine(x + 1, y) || !mine(x, y - 1) || !mine(x, y + 1);
      let colour = on ? RGB.orange : RGB.grey;
      if (rim) colour = on ? RGB.orangeRim : RGB.greyRim;
      else if (!on && (left + x + top + y) % 4 === 0) colour = RGB.hatch;
      rgba.set([...colour, 255], (y * w + x) * 4);
    }
  }
  const raw = path.join(work, 'picture.rgba');
  fs.writeFileSync(raw, rgba);
  convert(['-size', `${w}x${h}`, '-depth', '8', `rgba:${raw}`, file]);
}

function drawStates() {
  const labels = partition();
  STATES.forEach((s, i) => {
    writeStatePicture(path.join(resourceDir, `map_${s.key}.png`), labels, i, true);
    writeStatePicture(path.join(resourceDir, `map_${s.key}_off.png`), labels, i, false);
    writeStatePicture(path.join(imagesDir, `${s.baseName}.gif`), labels, i, true);
    writeStatePicture(path.join(imagesDir, `${s.baseName}_hi.gif`), labels, i, false);
  });
}

function drawIndicators() {
  const w = px(INDICATOR.width);
  const h = px(INDICATOR.height);
  const tick = ['-stroke', '#00A000', '-strokewidth', '2', '-fill', 'none',
    '-draw', `polyline 1,3 4,6 10,0`];
  convert(['-size', `${w}x${h}`, 'xc:none', ...tick, path.join(resourceDir, 'check.png')]);
  convert(['-size', `${w}x${h}`, 'xc:none', '+antialias', ...tick,
    ...gifAlpha('.gif'), path.join(imagesDir, 'yes.gif')]);
  const cross = ['-stroke', '#D00000', '-strokewidth', '2', '-draw', 'line 2,0 8,6',
    '-draw', 'line 8,0 2,6'];
  convert(['-size', `${w}x${h}`, 'xc:none', ...cross, path.join(resourceDir, 'cross.png')]);
  convert(['-size', `${w}x${h}`, 'xc:none', '+antialias', ...cross,
    ...gifAlpha('.gif'), path.join(imagesDir, 'no.gif')]);
}

// Black names on transparent ground, each centred on the height of its indicator.
function drawNameList() {
  const w = px(NAME_LIST_RECT.width);
  const h = px(NAME_LIST_RECT.height);
  const args = ['-size', `${w}x${h}`, 'xc:none', '-font', 'DejaVu-Sans', '-pointsize', '11',
    '-fill', 'black', '-gravity', 'East'];
  for (const [name, indicatorTop] of NAME_LIST) {
    const centre = (indicatorTop + INDICATOR.height / 2 - NAME_LIST_RECT.top) / TWIPS;
    const offset = Math.round(centre - h / 2);
    args.push('-annotate', `+2${offset < 0 ? offset : '+' + offset}`, name);
  }
  convert([...args, path.join(resourceDir, 'state_names.png')]);
}

// The logo: the whole map in orange beside the program's name.
function drawLogo() {
  const w = px(3000);
  const h = px(1485);
  const mapW = 66;
  const mapH = 91;
  const all = STATES.map((s) => ({ s, rings: stateRings(s.key) }));
  const total = boundsOf(all.flatMap((a) => a.rings));
  const parts = all.map(({ rings }) => fitRings(rings, total, mapW, mapH));
  const mvg = ['translate 8,4', 'fill-rule evenodd', `fill '${ORANGE}'`, "stroke '#B85A14'",
      'stroke-width 0.5', ...parts.map(mvgPath)].join('\n');
  convert(['-size', `${w}x${h}`, 'xc:none', '-draw', mvg,
    '-font', 'DejaVu-Sans-Bold', '-pointsize', '26', '-fill', '#303030',
    '-annotate', '+84+50', 'Quorvel',
    '-font', 'DejaVu-Sans', '-pointsize', '12', '-fill', '#B85A14',
    '-annotate', '+86+70', 'Scenery Manager',
    path.join(resourceDir, 'logo.png')]);
}

// The program's icon for Windows (QuorvelManager.ico, in the .exe): the
// states in orange, as on the map, with the green check mark of a state
// switched on, drawn afresh at every size Windows asks for.
const ICON_SIZES = [16, 24, 32, 48, 64, 128, 256];
function drawIcon() {
  const all = STATES.map((s) => stateRings(s.key));
  const total = boundsOf(all.flat());
  const files = ICON_SIZES.map((size) => {
    const h = size * 0.94;
    const w = (h * (total[2] - total[0])) / (total[3] - total[1]);
    const parts = all.map((rings) => fitRings(rings, total, w, h));
    // The borders between states only where there is room for them.
    const borders = size >= 48 ? [`stroke '#B85A14'`, `stroke-width ${size / 96}`] : ['stroke none'];
    const tick = [[0.52, 0.78], [0.66, 0.92], [0.96, 0.56]]
      .map(([x, y]) => `${(x * size).toFixed(2)},${(y * size).toFixed(2)}`).join(' ');
    const mvg = [
      `translate ${((size - w) / 2 - size * 0.08).toFixed(2)},${(size * 0.03).toFixed(2)}`,
      'fill-rule evenodd', `fill '${ORANGE}'`, ...borders,
      ...parts.map(mvgPath),
      'pop graphic-context', 'push graphic-context',
      "fill none", 'stroke-linecap round', 'stroke-linejoin round',
      "stroke 'white'", `stroke-width ${(size * 0.2).toFixed(2)}`, `polyline ${tick}`,
      "stroke '#00A000'", `stroke-width ${(size * 0.11).toFixed(2)}`, `polyline ${tick}`,
    ].join('\n');
    const file = path.join(work, `icon-${size}.png`);
    convert(['-size', `${size}x${size}`, 'xc:none', '-draw', `push graphic-context\n${mvg}\npop graphic-context`, file]);
    return file;
  });
  convert([...files, '-depth', '8', '-define', 'png:exclude-chunks=date,time',
    path.join(resourceDir, 'QuorvelManager.ico')]);
}

// A blank grey button and the grey bar under the bottom of the window.
function drawBottomBar() {
  convert(['-size', '77x25', 'xc:#D4D0C8', '-fill', 'none',
    '-stroke', '#FFFFFF', '-draw', 'polyline 0,24 0,0 76,0',
    '-stroke', '#808080', '-draw', 'polyline 1,23 75,23 75,1',
    '-stroke', '#404040', '-draw', 'polyline 0,24 76,24 76,0',
    path.join(resourceDir, 'button.png')]);
  convert(['-size', `${px(10350)}x${px(630)}`, 'gradient:#E4E4E4-#B8B8B8',
    '-stroke', '#FFFFFF', '-draw', `line 0,0 ${px(10350)},0`,
    path.join(resourceDir, 'bar.png')]);
}

fs.mkdirSync(imagesDir, { recursive: true });
fs.mkdirSync(resourceDir, { recursive: true });
try {
  drawStates();
  drawIndicators();
  drawNameList();
  drawLogo();
  drawBottomBar();
  drawIcon();
} finally {
  fs.rmSync(work, { recursive: true, force: true });
}
