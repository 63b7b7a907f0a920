'use strict';
// Obstacles and buildings. No open obstacle register is available offline,
// so these are synthetic: placed by a seeded generator around real cities,
// inside Germany, each tagged with the state it lies in.
const { stateAt } = require('./states');

// Object kinds 1 to 10 with their German names (the object's name starts with
// it) and a weight; wind turbines get more weight on the northern plain.
const KINDS = [
  { typ: 1, name: 'Sendemast', weight: 8 },
  { typ: 2, name: 'Fernmeldeturm', weight: 4 },
  { typ: 3, name: 'Windkraftanlage', weight: 18 },
  { typ: 4, name: 'Schornstein', weight: 8 },
  { typ: 5, name: 'Hochhaus', weight: 8 },
  { typ: 6, name: 'Kirchturm', weight: 10 },
  { typ: 7, name: 'Hochspannungsmast', weight: 14 },
  { typ: 8, name: 'Kühlturm', weight: 2 },
  { typ: 9, name: 'Kran', weight: 5 },
  { typ: 10, name: 'Hindernis', weight: 3 },
];

// mulberry32: small, fast and the same on every machine.
function randomSource(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function pickWeighted(items, weightOf, r) {
  const total = items.reduce((s, it) => s + weightOf(it), 0);
  let x = r * total;
  for (const it of items) {
    x -= weightOf(it);
    if (x < 0) return it;
  }
  return items[items.length - 1];
}

const round6 = (v) => Math.round(v * 1e6) / 1e6;

function makeObjects({ count, seed, cities, states }) {
  const random = randomSource(seed);
  const perName = new Map();
  const objects = [];
  while (objects.length < count) {
    const city = pickWeighted(cities, (c) => Math.sqrt(c.population), random());
    const kind = pickWeighted(KINDS, (k) => (k.typ === 3 && city.lat > 52 ? k.weight * 3 : k.weight), random());
    // Within about 12 km of the city centre; farther out for wind turbines.
    const reach = kind.typ === 3 ? 0.2 : 0.1;
    const angle = random() * 2 * Math.PI;
    const dist = reach * Math.sqrt(random());
    const lat = round6(city.lat + dist * Math.sin(angle));
    const lon = round6(city.lon + (dist * Math.cos(angle)) / Math.cos((city.lat * Math.PI) / 180));
    const state = stateAt(states, lon, lat);
    if (!state) continue;
    const stem = `${kind.name} ${city.name}`.replace(/'/g, '');
    const n = (perName.get(stem) || 0) + 1;
    perName.set(stem, n);
    objects.push({ name: `${stem} ${n}`, land: state.typNr, typ: kind.typ, lat, lon });
  }
  return objects;
}

module.exports = { makeObjects, KINDS };
