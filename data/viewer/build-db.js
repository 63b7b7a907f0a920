#!/usr/bin/env node
'use strict';
// Writes the object database: build-db.js OUTPUT OBJECT_COUNT CONFIG_INI
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { loadStates } = require('./lib/states');
const { germanCities } = require('./lib/cities');
const { germanAirfields } = require('./lib/airfields');
const { makeObjects } = require('./lib/objects');
const { encrypt } = require('./lib/cipher');
const { readSetting } = require('./lib/config');
const { commaText } = require('./lib/coordtext');
const menu = require('./lib/menu');

const SEED = 20040101;
// The viewer's own schema: the one the program and its tests are built on.
const VIEWER_SCHEMA = path.join(__dirname, '..', '..', 'viewer', 'core', 'database', 'schema.sql');

const sqlText = (s) => `'${String(s).replace(/'/g, "''")}'`;
const round6 = (v) => Math.round(v * 1e6) / 1e6;

function insert(table, columns, rows) {
  const cols = columns.map((c) => `"${c}"`).join(', ');
  return rows.map((r) => `INSERT INTO ${table} (${cols}) VALUES (${r.join(', ')});`).join('\n');
}

function main([output, countText, configFile]) {
  const count = Number(countText);
  if (!output || !Number.isInteger(count) || count < 0 || !configFile) {
    throw new Error('usage: build-db.js OUTPUT OBJECT_COUNT CONFIG_INI');
  }
  const key = readSetting(configFile, 'Daten', 'Schluessel');
  const states = loadStates();
  const cities = germanCities();
  const airfields = germanAirfields();
  const objects = makeObjects({ count, seed: SEED, cities, states });

  const sql = [
    'PRAGMA journal_mode = OFF;',
    'BEGIN;',
    fs.readFileSync(VIEWER_SCHEMA, 'utf8'),
    insert('Land', ['Name', 'TypNr'], states.map((s) => [sqlText(s.name), s.typNr])),
    insert('Menu', ['Var', 'Index', 'Name_d', 'Name_e'],
      menu.map(([i, de, en]) => [sqlText('mnu_Menu'), i, sqlText(de), sqlText(en)])),
    insert('Staedte', ['Name', 'Typ', 'koord1', 'koord2'],
      cities.map((c) => [sqlText(c.name), c.typ, round6(c.lat), round6(c.lon)])),
    insert('Airfields', ['Name', 'Kennung', 'Typ', 'koord1', 'koord2'],
      airfields.map((a) => [sqlText(a.name), sqlText(a.icao), a.typ,
        sqlText(commaText(round6(a.lat))), sqlText(commaText(round6(a.lon)))])),
    insert('Objects', ['Name', 'Land', 'Typ', 'Koord1', 'Koord2', 'Koord1_new', 'Koord2_new'],
      objects.map((o) => [sqlText(o.name), o.land, o.typ, o.lat, o.lon,
        sqlText(encrypt(commaText(o.lat), key)), sqlText(encrypt(commaText(o.lon), key))])),
    'COMMIT;',
    'VACUUM;',
  ].join('\n');

  fs.mkdirSync(path.dirname(path.resolve(output)), { recursive: true });
  const temp = `${output}.tmp`;
  fs.rmSync(temp, { force: true });
  execFileSync('sqlite3', ['-bail', temp], { input: sql, maxBuffer: 1 << 28 });
  fs.renameSync(temp, output);
  console.log(`${output}: ${objects.length} objects, ${airfields.length} airfields, ${cities.length} cities`);
}

main(process.argv.slice(2));
