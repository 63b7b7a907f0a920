#!/usr/bin/env node
'use strict';
// Writes the marker pictures as XPM files and the legend drawings as
// ImageMagick draw files: write-markers.js WORK_DIR
//   Legend_<lang>.mvg/.height            the whole key of the markers
//   Legend_<group>_<lang>.mvg/.height    one group of it (obstacles, airfields, cities)
//   Legend_<entry>_<lang>.mvg            one entry of the map (lib/legend.js)
const fs = require('fs');
const path = require('path');
const { MARKERS, GROUPS, withRim, toXpm } = require('./lib/markers');
const { mapPictures, SWATCH, MAP_PICTURE_HEIGHT } = require('./lib/legend');

const work = process.argv[2];
fs.mkdirSync(work, { recursive: true });

for (const m of MARKERS) {
  const name = `Object_${String(m.typ).padStart(2, '0')}`;
  fs.writeFileSync(path.join(work, `${name}.xpm`), toXpm(name.toLowerCase(), withRim(m)));
}

// Legend layout in pixels.
const PAD = 8;
const ROW = 15;
const HEAD = 20;
const TEXT_X = PAD + 19;

const quote = (s) => `'${s.replace(/\\/g, '\\\\').replace(/'/g, "\\'")}'`;

// The drawing of groups from y on; gives the y below them.
function drawGroups(draw, groups, lang, y) {
  for (const g of groups) {
    draw.push('font DejaVu-Sans-Bold', `text ${PAD},${y + 13} ${quote(g[lang])}`);
    y += HEAD;
    for (const m of MARKERS.filter((x) => x.typ >= g.from && x.typ <= g.to)) {
      const file = path.join(work, `Object_${String(m.typ).padStart(2, '0')}.gif`);
      draw.push(`image over ${PAD + 2},${y + 1} 0,0 ${quote(file)}`);
      draw.push('font DejaVu-Sans', `text ${TEXT_X},${y + 11} ${quote(m[lang])}`);
      y += ROW;
    }
    y += 4;
  }
  return y;
}

function writeDrawing(name, draw, height) {
  fs.writeFileSync(path.join(work, `${name}.mvg`), `${draw.join('\n')}\n`);
  if (height !== undefined) fs.writeFileSync(path.join(work, `${name}.height`), `${height}\n`);
}

// A map entry: its swatch (an area, a line or a dashed line) and its name.
function mapEntryDrawing(entry, lang) {
  const { x, y, width, height } = SWATCH;
  const middle = y + height / 2;
  const swatch = {
    area: [`fill ${entry.colour}`, 'stroke #787878', `rectangle ${x},${y} ${x + width - 1},${y + height - 1}`],
    line: ['fill none', `stroke ${entry.colour}`, 'stroke-width 2', `line ${x},${middle} ${x + width - 1},${middle}`],
    dashed: ['fill none', `stroke ${entry.colour}`, 'stroke-width 2', 'stroke-dasharray 4 2',
      `line ${x},${middle} ${x + width - 1},${middle}`],
  }[entry.kind];
  return ['push graphic-context', ...swatch, 'pop graphic-context',
    'font DejaVu-Sans', 'fill #202020', `text ${x + width + 4},${MAP_PICTURE_HEIGHT - 4} ${quote(entry[lang])}`];
}

for (const lang of ['de', 'en']) {
  const whole = [];
  writeDrawing(`Legend_${lang}`, whole, drawGroups(whole, GROUPS, lang, PAD) + PAD - 4);
  for (const g of GROUPS) {
    const part = [];
    writeDrawing(`Legend_${g.key}_${lang}`, part, drawGroups(part, [g], lang, PAD) + PAD - 4);
  }
  for (const entry of mapPictures()) {
    writeDrawing(`Legend_${entry.name}_${lang}`, mapEntryDrawing(entry, lang));
  }
}
