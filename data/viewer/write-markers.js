#!/usr/bin/env node
'use strict';
// Writes the marker pictures as XPM files and the legend drawings as
// ImageMagick draw files: write-markers.js WORK_DIR
const fs = require('fs');
const path = require('path');
const { MARKERS, GROUPS, withRim, toXpm } = require('./lib/markers');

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

for (const lang of ['de', 'en']) {
  const draw = [];
  let y = PAD;
  for (const g of GROUPS) {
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
  fs.writeFileSync(path.join(work, `Legend_${lang}.mvg`), `${draw.join('\n')}\n`);
  fs.writeFileSync(path.join(work, `Legend_${lang}.height`), `${y + PAD - 4}\n`);
}
