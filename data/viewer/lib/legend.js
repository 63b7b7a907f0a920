'use strict';
// The legend in pieces, one picture per entry, so that the viewer shows the
// entries and colours that are true for the layers on (its core names the
// pictures: viewer/core/legend.cpp). Each map entry is drawn in the colour
// the map draws it in, in each background; the river also in the water
// overlay's colour, and the degree grid's line. The markers' key comes as
// one picture per group (obstacles, airfields, cities).
const { PALETTES, OVERLAY, GRID } = require('./palettes');

const MAP_ENTRIES = [
  { key: 'germany', kind: 'area', de: 'Deutschland', en: 'Germany' },
  { key: 'abroad', kind: 'area', de: 'Ausland', en: 'Abroad' },
  { key: 'water', kind: 'area', de: 'Gewässer', en: 'Water' },
  { key: 'river', kind: 'line', de: 'Fluss', en: 'River' },
  { key: 'border', kind: 'line', de: 'Staatsgrenze', en: 'Border' },
  { key: 'state', kind: 'dashed', de: 'Landesgrenze', en: 'State line' },
];

// Every map picture: name (Legend_<name>_<lang>.gif), kind, colour, words.
function mapPictures() {
  const pictures = [];
  for (const [background, palette] of Object.entries(PALETTES)) {
    for (const e of MAP_ENTRIES) {
      pictures.push({ ...e, name: `${e.key}_${background.toLowerCase()}`, colour: palette[e.key] });
    }
  }
  const river = MAP_ENTRIES.find((e) => e.key === 'river');
  pictures.push({ ...river, name: 'river_overlay', colour: OVERLAY.line });
  pictures.push({ key: 'grid', kind: 'line', name: 'grid', colour: GRID, de: 'Gradnetz', en: 'Degree grid' });
  return pictures;
}

// The swatch of a map picture: where it lies, for drawing and checking.
const SWATCH = { x: 3, y: 3, width: 14, height: 10 };
const MAP_PICTURE_HEIGHT = 16;

module.exports = { MAP_ENTRIES, mapPictures, SWATCH, MAP_PICTURE_HEIGHT };
