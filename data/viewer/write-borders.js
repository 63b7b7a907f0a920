#!/usr/bin/env node
'use strict';
// Writes the borders between the German states as GMT line segments
// (longitude latitude), for drawing onto the maps: write-borders.js OUTPUT
const fs = require('fs');
const { loadStates, internalBorders } = require('./lib/states');

const lines = internalBorders(loadStates());
const text = lines.map((l) => `>\n${l.map(([lon, lat]) => `${lon.toFixed(5)} ${lat.toFixed(5)}`).join('\n')}`);
fs.writeFileSync(process.argv[2], `${text.join('\n')}\n`);
