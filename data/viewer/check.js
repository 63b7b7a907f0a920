#!/usr/bin/env node
'use strict';
// Checks the viewer's data folder: check.js DATA_DIR CONFIG_INI
// Prints one line per failed check and closes with "N passed, N failed".
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { jpegSize, gifInfo } = require('./lib/pictures');
const { decrypt } = require('./lib/cipher');
const { readSetting } = require('./lib/config');
const { FRAME, STEPS, inFrame } = require('./lib/frame');
const register = require('./lib/register');
const { commaText, commaNumber } = require('./lib/coordtext');
const { GROUPS } = require('./lib/markers');
const { mapPictures, SWATCH, MAP_PICTURE_HEIGHT } = require('./lib/legend');

const [dir, configFile] = process.argv.slice(2);
const file = (name) => path.join(dir, name);
let passed = 0;
let failed = 0;

function check(name, test) {
  let problem;
  try {
    problem = test();
  } catch (e) {
    problem = e.message;
  }
  if (problem) {
    failed++;
    console.log(`FAIL ${name}: ${problem}`);
  } else {
    passed++;
  }
}

// A value made at its first use and kept.
const once = (make) => {
  let value;
  return () => (value ??= make());
};

// The first problem found among many items, or undefined.
const firstProblem = (items, problemOf) => items.map(problemOf).find(Boolean);

const query = (sql) => {
  const out = execFileSync('sqlite3', ['-json', '-readonly', file('objects.jpg'), sql]).toString();
  return out.trim() ? JSON.parse(out) : [];
};

// Maps: step 3 is the canvas's design size (40095 x 47055 twips at 15 twips
// a pixel), steps 2 and 1 are a half and a quarter of it.
const DESIGN_ASPECT = 40095 / 47055;
for (const { set: step, width: w, height: h } of STEPS) {
  for (const name of [`Normal_${step}.jpg`, `Terrain_${step}.jpg`]) {
    check(`${name} size`, () => {
      const s = jpegSize(file(name));
      return s.width === w && s.height === h ? undefined : `${s.width}x${s.height}, want ${w}x${h}`;
    });
  }
  check(`map step ${step} keeps the canvas's aspect`, () =>
    Math.abs(w / h - DESIGN_ASPECT) < 0.002 ? undefined : `aspect ${w / h}`);
  check(`water_${step}.gif is a transparent overlay of the map's size`, () => {
    const g = gifInfo(file(`water_${step}.gif`));
    if (g.width !== w || g.height !== h) return `${g.width}x${g.height}, want ${w}x${h}`;
    return g.transparent ? undefined : 'no transparent colour';
  });
}

// Water in register: the viewer lays the overlay on the map at the same
// corner, so at every step the maps and the overlay must draw each coast,
// lake and river where the frame's projection puts it, within a pixel, and
// the overlay must cover the plain map's own lines instead of running beside
// them.
const PLACES = [
  { name: 'Lake Constance', box: { west: 8.85, east: 9.85, south: 47.45, north: 47.85 }, lines: ['lakes', 'rivers'] },
  { name: 'the Müritz', box: { west: 12.5, east: 12.9, south: 53.3, north: 53.6 }, lines: ['lakes'] },
  { name: 'the Elbe estuary', box: { west: 8.5, east: 9.7, south: 53.5, north: 54.05 }, lines: ['coast', 'rivers'] },
  { name: 'the whole frame', box: FRAME, lines: ['coast', 'lakes', 'rivers'] },
];
const shiftText = ({ dx, dy }) =>
  [[dy, 'south', 'north'], [dx, 'east', 'west']]
    .filter(([d]) => d)
    .map(([d, plus, minus]) => `${Math.abs(d)} px ${d > 0 ? plus : minus}`)
    .join(' and ') || 'on the spot';
for (const step of STEPS) {
  const raster = (name) => register.readRaster(file(name), step.width, step.height);
  const water = `water_${step.set}.gif`;
  const plain = `Normal_${step.set}.jpg`;
  // Read once for both checks, inside them: a missing picture fails a check.
  const overlay = once(() => register.overlayWater(raster(water)));
  const plainRaster = once(() => raster(plain));
  check(`step ${step.set}: maps and water overlay lie on the projection at ${PLACES.map((p) => p.name).join(', ')}`, () => {
    const lines = register.waterLines(step);
    const pictures = [
      [water, overlay()],
      [plain, register.mapWater(plainRaster())],
      [`Terrain_${step.set}.jpg`, register.mapWater(raster(`Terrain_${step.set}.jpg`))],
    ];
    return firstProblem(PLACES, (place) => {
      const points = register.samplePoints(step, place.lines.flatMap((kind) => lines[kind]), place.box);
      const offsets = pictures.map(([name, mask]) => [name, register.offsetOf(mask, points)]);
      const astray = offsets.find(([, o]) => Math.max(Math.abs(o.dx), Math.abs(o.dy)) > 1);
      if (astray) return `${astray[0]} at ${place.name} lies ${shiftText(astray[1])} of its place`;
      const faint = offsets.find(([, o]) => o.hit - o.typical < 0.15);
      if (faint) return `${faint[0]} draws little water at ${place.name} (${Math.round(faint[1].hit * 100)}% on its lines)`;
      const [overlayOffset, plainOffset] = [offsets[0][1], offsets[1][1]];
      if (Math.abs(overlayOffset.dx - plainOffset.dx) > 1 || Math.abs(overlayOffset.dy - plainOffset.dy) > 1) {
        return `${water} and ${plain} lie apart at ${place.name}: ${shiftText(overlayOffset)} against ${shiftText(plainOffset)} of the place`;
      }
      return undefined;
    });
  });
  check(`step ${step.set}: no river or shore drawn twice (the overlay covers the plain map's lines)`, () => {
    const share = register.uncoveredShare(register.plainMapLines(plainRaster()), overlay());
    return share <= 0.1 ? undefined : `${Math.round(share * 100)}% of ${plain}'s line pixels show beside ${water}'s`;
  });
}

// The sea lies in the top-left corner of the frame (55 N, 6 E), land in the
// middle (51 N, 10.5 E): a picture drawn in another frame or mirrored fails.
const pixel = (name, x, y) =>
  execFileSync('convert', [file(name), '-format', `%[fx:int(255*p{${x},${y}}.b)] %[fx:int(255*p{${x},${y}}.r)]`, 'info:'])
    .toString().split(' ').map(Number);
for (const name of ['Normal_25.jpg', 'Terrain_25.jpg']) {
  check(`${name} has sea at 55 N 6 E and land at 51 N 10.5 E`, () => {
    const [seaBlue, seaRed] = pixel(name, 20, 60);
    const [landBlue, landRed] = pixel(name, 334, 392);
    if (!(seaBlue > seaRed + 20)) return `top-left is not water (blue ${seaBlue}, red ${seaRed})`;
    return landRed > landBlue ? undefined : `centre is not land (blue ${landBlue}, red ${landRed})`;
  });
}

// Markers: every picture exists, small, transparent around, and drawn at its
// centre pixel (the viewer places a marker 5 pixels up-left of the spot).
const markers = Array.from({ length: 19 }, (_, i) => `Object_${String(i + 1).padStart(2, '0')}.gif`);
check('markers Object_01..19 are small transparent GIFs', () =>
  firstProblem(markers, (m) => {
    const g = gifInfo(file(m));
    if (g.width !== 11 || g.height !== 11) return `${m} is ${g.width}x${g.height}`;
    return g.transparent ? undefined : `${m} has no transparent colour`;
  }));
const alpha = (name, x, y) =>
  Number(execFileSync('convert', [file(name), '-format', `%[fx:int(255*p{${x},${y}}.a)]`, 'info:']).toString());
check('markers cover their centre pixel and leave their corners clear', () =>
  firstProblem(markers, (m) => {
    if (alpha(m, 5, 5) !== 255) return `${m}: centre not drawn`;
    return alpha(m, 0, 0) === 0 ? undefined : `${m}: corner not transparent`;
  }));
check('grid lines span the largest map, 5 pixels in', () => {
  const h = gifInfo(file('spacer.gif'));
  const v = gifInfo(file('spacer2.gif'));
  if (h.width < 2673 || v.height < 3137) return `spacer ${h.width} wide, spacer2 ${v.height} high`;
  if (alpha('spacer.gif', 100, 5) !== 255 || alpha('spacer.gif', 100, 4) !== 0) return 'spacer line not on row 5';
  return alpha('spacer2.gif', 5, 100) === 255 && alpha('spacer2.gif', 4, 100) === 0 ? undefined : 'spacer2 line not on column 5';
});
check('legends in German and English', () =>
  firstProblem(['Legend_de.gif', 'Legend_en.gif'], (l) => {
    const g = gifInfo(file(l));
    return g.width >= 100 && g.width <= 240 && g.height >= 200 ? undefined : `${l} is ${g.width}x${g.height}`;
  }));

// The legend in pieces (lib/legend.js): each group of the markers' key and
// each entry of the map in both languages, the map's entries one row high.
const LANGUAGES = ['de', 'en'];
check('the markers\' key group by group', () =>
  firstProblem(GROUPS.flatMap((g) => LANGUAGES.map((lang) => `Legend_${g.key}_${lang}.gif`)), (l) => {
    const g = gifInfo(file(l));
    return g.width >= 100 && g.width <= 240 && g.height >= 50 ? undefined : `${l} is ${g.width}x${g.height}`;
  }));
check('the map\'s legend entry by entry', () =>
  firstProblem(mapPictures().flatMap((e) => LANGUAGES.map((lang) => `Legend_${e.name}_${lang}.gif`)), (l) => {
    const g = gifInfo(file(l));
    return g.height === MAP_PICTURE_HEIGHT && g.width >= 40 && g.width <= 160 ? undefined : `${l} is ${g.width}x${g.height}`;
  }));

// A legend entry is true: each area's swatch shows its colour exactly, and
// that colour is what the map of its background shows at a place of that
// area (land in Germany, land abroad, the sea) within the JPEG's error.
const rgb = (name, x, y) => {
  const hex = execFileSync('convert', [file(name), '-format', `%[hex:p{${x},${y}}]`, 'info:']).toString().trim();
  return [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16));
};
const rgbOf = (colour) => [1, 3, 5].map((i) => parseInt(colour.slice(i, i + 2), 16));
const near = (a, b, by) => a.every((v, i) => Math.abs(v - b[i]) <= by);
const AREA_PLACES = { germany: [334, 392], abroad: [30, 300], water: [20, 60] };
check('the legend\'s areas are the maps\' colours', () =>
  firstProblem(mapPictures().filter((e) => e.kind === 'area'), (e) => {
    const swatch = [SWATCH.x + SWATCH.width / 2, SWATCH.y + SWATCH.height / 2];
    const shown = rgb(`Legend_${e.name}_de.gif`, ...swatch);
    if (!near(shown, rgbOf(e.colour), 0)) return `Legend_${e.name}_de.gif shows ${shown}, not ${e.colour}`;
    const map = `${e.name.endsWith('_terrain') ? 'Terrain' : 'Normal'}_25.jpg`;
    const onMap = rgb(map, ...AREA_PLACES[e.key]);
    return near(onMap, shown, 6) ? undefined : `${map} shows ${onMap} where ${e.name} is ${shown}`;
  }));

// The object database.
const SCHEMA = {
  Objects: ['Name', 'Land', 'Typ', 'Koord1', 'Koord2', 'Koord1_new', 'Koord2_new'],
  Airfields: ['Name', 'Kennung', 'Typ', 'koord1', 'koord2'],
  Staedte: ['Name', 'Typ', 'koord1', 'koord2'],
  Land: ['Name', 'TypNr'],
  Menu: ['Var', 'Index', 'Name_d', 'Name_e'],
};
check('database has the five tables with their columns', () =>
  firstProblem(Object.entries(SCHEMA), ([table, columns]) => {
    const have = query(`SELECT name FROM pragma_table_info('${table}')`).map((r) => r.name);
    return have.join() === columns.join() ? undefined : `${table} has ${have.join() || 'no columns'}`;
  }));
// The database declares the columns of the viewer's schema with their types.
const viewerSchema = path.join(__dirname, '..', '..', 'viewer', 'core', 'database', 'schema.sql');
const columnsOf = (db, table, setup = []) =>
  JSON.parse(execFileSync('sqlite3', ['-json', db, ...setup,
    `SELECT name, upper(type) AS type FROM pragma_table_info('${table}')`]).toString() || '[]');
check("database declares its columns as the viewer's schema does", () =>
  firstProblem(Object.keys(SCHEMA), (table) => {
    const want = JSON.stringify(columnsOf(':memory:', table, [`.read ${viewerSchema}`]));
    const have = JSON.stringify(columnsOf(file('objects.jpg'), table));
    return want === have ? undefined : `${table}: ${have}, viewer wants ${want}`;
  }));
check('Land holds the 16 states numbered 1 to 16', () => {
  const rows = query('SELECT Name, TypNr FROM Land');
  const numbers = rows.map((r) => r.TypNr).sort((a, b) => a - b).join();
  if (numbers !== Array.from({ length: 16 }, (_, i) => i + 1).join()) return `TypNr ${numbers}`;
  return rows.every((r) => typeof r.Name === 'string' && r.Name) ? undefined : 'a state without name';
});
check('Menu holds the texts 1 to 20 in German and English', () => {
  const rows = query('SELECT Var, "Index" AS i, Name_d, Name_e FROM Menu');
  if (rows.length !== 20) return `${rows.length} rows`;
  const places = rows.map((r) => r.i).sort((a, b) => a - b).join();
  if (places !== Array.from({ length: 20 }, (_, i) => i + 1).join()) return `places ${places}`;
  return firstProblem(rows, (r) =>
    r.Var === 'mnu_Menu' && r.Name_d && r.Name_e ? undefined : `row ${r.i} incomplete`);
});
check('config.ini template: Windows line ends, no language and the cipher key', () => {
  const raw = fs.readFileSync(configFile, 'latin1');
  if (/[^\r]\n/.test(raw) || !raw.endsWith('\r\n')) return 'a line does not end in CR LF';
  // A fresh install's programs speak the installer's language, else the system's.
  const names = (section, key) => {
    try {
      return readSetting(configFile, section, key) !== '';
    } catch {
      return false;
    }
  };
  if (names('Sprache', 'Language') || names('CONFIG', 'Language')) return 'a language is set';
  return readSetting(configFile, 'Daten', 'Schluessel') ? undefined : 'empty key';
});

const objects = query('SELECT Name, Land, Typ, Koord1, Koord2, Koord1_new, Koord2_new FROM Objects');
const key = readSetting(configFile, 'Daten', 'Schluessel');
check('Objects has rows of kinds 1 to 10 in states 1 to 16', () => {
  if (objects.length === 0) return 'no objects';
  const kinds = new Set(objects.map((o) => o.Typ));
  if (kinds.size !== 10) return `kinds ${[...kinds].sort((a, b) => a - b).join()}`;
  return firstProblem(objects, (o) =>
    o.Typ >= 1 && o.Typ <= 10 && o.Land >= 1 && o.Land <= 16 ? undefined : `${o.Name}: Typ ${o.Typ}, Land ${o.Land}`);
});
check('every hidden position deciphers to its plain value with a comma', () =>
  firstProblem(objects, (o) => {
    if (decrypt(o.Koord1_new, key) !== commaText(o.Koord1)) return `${o.Name}: Koord1_new`;
    return decrypt(o.Koord2_new, key) === commaText(o.Koord2) ? undefined : `${o.Name}: Koord2_new`;
  }));
check('hidden positions are upper-case hexadecimal, two digits a character', () =>
  firstProblem(objects, (o) =>
    [o.Koord1_new, o.Koord2_new].every((c) => /^([0-9A-F]{2})+$/.test(c)) ? undefined : `${o.Name}: ${o.Koord1_new} ${o.Koord2_new}`));
check('object names are unique and hold no apostrophe', () => {
  const names = new Set(objects.map((o) => o.Name));
  if (names.size !== objects.length) return `${objects.length - names.size} repeated names`;
  return firstProblem(objects, (o) => (o.Name.includes("'") ? `${o.Name}` : undefined));
});

const cities = query('SELECT Name, Typ, koord1, koord2 FROM Staedte');
const airfields = query('SELECT Name, Kennung, Typ, koord1, koord2 FROM Airfields');
check('cities: a few hundred, of all three size classes', () => {
  if (cities.length < 50 || cities.length > 500) return `${cities.length} cities`;
  const classes = [...new Set(cities.map((c) => c.Typ))].sort().join();
  return classes === '17,18,19' ? undefined : `classes ${classes}`;
});
check('airfields of kinds 11 to 16, each with its identifier', () => {
  if (airfields.length === 0) return 'no airfields';
  const kinds = [...new Set(airfields.map((a) => a.Typ))].sort().join();
  if (kinds !== '11,12,13,14,15,16') return `kinds ${kinds}`;
  return firstProblem(airfields, (a) => (a.Kennung && a.Name ? undefined : `row without Kennung or Name`));
});
check('every city, airfield and object lies inside the map frame', () =>
  firstProblem([...cities, ...airfields], (p) =>
    inFrame(commaNumber(p.koord2), commaNumber(p.koord1)) ? undefined : `${p.Name} at ${p.koord1} ${p.koord2}`) ||
  firstProblem(objects, (o) => (inFrame(o.Koord2, o.Koord1) ? undefined : `${o.Name} at ${o.Koord1} ${o.Koord2}`)));

check('the data folder stays small', () => {
  const total = fs.readdirSync(dir).reduce((s, f) => s + fs.statSync(file(f)).size, 0);
  return total < 10 * 1024 * 1024 ? undefined : `${(total / 1048576).toFixed(1)} MB`;
});

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
