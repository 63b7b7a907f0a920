'use strict';
// The marker pictures Object_01 to Object_19 as pixel drawings. Each is
// 11 x 11 with its centre pixel at (5, 5): the viewer puts a marker's corner
// 5 pixels up and left of the exact spot, so the centre lands on it. Letters
// are colours, '.' is transparent; a one-pixel white rim is added around
// every drawn pixel so the markers stand out on any map colour.
const { SIZE_CLASSES } = require('./cities');

const COLOURS = {
  r: '#D01818', // obstacles
  o: '#E87800', // other obstacle
  k: '#202020',
  b: '#1848C0', // civil airfields
  g: '#2C7A2C', // military airfields
  m: '#B0208C', // small airfields
  c: '#0090A8', // island airfields
  s: '#303040', // cities
  w: '#FFFFFF',
};

const fmt = (n, sep) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, sep);
const [big, middle, small] = SIZE_CLASSES.map((c) => c.from);

const MARKERS = [
  { typ: 1, de: 'Sendemast', en: 'Radio mast', grid: [
    '...........', '.....r.....', '.....r.....', '....rrr....', '....r.r....', '...r.r.r...',
    '...r.r.r...', '..r..r..r..', '..r..r..r..', '.rrrrrrrrr.', '...........'] },
  { typ: 2, de: 'Fernmeldeturm', en: 'Telecom tower', grid: [
    '...........', '.....r.....', '.....r.....', '...rrrrr...', '...rrrrr...', '.....r.....',
    '.....r.....', '.....r.....', '....rrr....', '...rrrrr...', '...........'] },
  { typ: 3, de: 'Windkraftanlage', en: 'Wind turbine', grid: [
    '...........', '...........', '..r.....r..', '...r...r...', '....rkr....', '....kkk....',
    '.....r.....', '.....r.....', '.....r.....', '...rrrrr...', '...........'] },
  { typ: 4, de: 'Schornstein', en: 'Chimney', grid: [
    '...........', '....rrr....', '....kkk....', '....rrr....', '....kkk....', '...rrrrr...',
    '...rrrrr...', '...rrrrr...', '...rrrrr...', '..rrrrrrr..', '...........'] },
  { typ: 5, de: 'Hochhaus', en: 'High-rise building', grid: [
    '...........', '..rrrrrrr..', '..rrrrrrr..', '..rwrwrwr..', '..rrrrrrr..', '..rwrwrwr..',
    '..rrrrrrr..', '..rwrwrwr..', '..rrrrrrr..', '..rrrrrrr..', '...........'] },
  { typ: 6, de: 'Kirchturm', en: 'Church tower', grid: [
    '...........', '.....r.....', '....rrr....', '.....r.....', '....rrr....', '...rrrrr...',
    '...rrrrr...', '...rrwrr...', '...rrwrr...', '...rrrrr...', '...........'] },
  { typ: 7, de: 'Hochspannungsmast', en: 'Power pylon', grid: [
    '...........', '.....r.....', '.rrrrrrrrr.', '....rrr....', '..rrrrrrr..', '....r.r....',
    '....r.r....', '...r...r...', '...r...r...', '..r.....r..', '...........'] },
  { typ: 8, de: 'Kühlturm', en: 'Cooling tower', grid: [
    '...........', '...rrrrr...', '...rrrrr...', '....rrr....', '....rrr....', '....rrr....',
    '...rrrrr...', '..rrrrrrr..', '..rrrrrrr..', '..rrrrrrr..', '...........'] },
  { typ: 9, de: 'Kran', en: 'Crane', grid: [
    '...........', '..rrrrrrrr.', '.....r...r.', '.....r...r.', '.....r..rr.', '.....r.....',
    '.....r.....', '.....r.....', '.....r.....', '...rrrrr...', '...........'] },
  { typ: 10, de: 'Sonstiges Hindernis', en: 'Other obstacle', grid: [
    '...........', '.....o.....', '....ooo....', '....oko....', '...ookoo...', '...ookoo...',
    '..ooooooo..', '..oookooo..', '.ooooooooo.', '.ooooooooo.', '...........'] },
  { typ: 11, de: 'Internationaler Flughafen', en: 'International airport', grid: [
    '...........', '...bbbbb...', '..bbbbbbb..', '.bbwbbbwbb.', '.bbbwbwbbb.', '.bbbbwbbbb.',
    '.bbbwbwbbb.', '.bbwbbbwbb.', '..bbbbbbb..', '...bbbbb...', '...........'] },
  { typ: 12, de: 'Regionalflughafen', en: 'Regional airport', grid: [
    '...........', '...bbbbb...', '..bbbbbbb..', '.bbbbbbbbb.', '.bbbbbbbbb.', '.bwwwwwwwb.',
    '.bbbbbbbbb.', '.bbbbbbbbb.', '..bbbbbbb..', '...bbbbb...', '...........'] },
  { typ: 13, de: 'Militärflugplatz', en: 'Military airfield', grid: [
    '...........', '...ggggg...', '..g.....g..', '.g..ggg..g.', '.g.ggggg.g.', '.g.ggggg.g.',
    '.g.ggggg.g.', '.g..ggg..g.', '..g.....g..', '...ggggg...', '...........'] },
  { typ: 14, de: 'Verkehrslandeplatz (IATA)', en: 'Airfield with IATA code', grid: [
    '...........', '...bbbbb...', '..b.....b..', '.b.......b.', '.b.......b.', '.bbbbbbbbb.',
    '.b.......b.', '.b.......b.', '..b.....b..', '...bbbbb...', '...........'] },
  { typ: 15, de: 'Landeplatz', en: 'Other airfield', grid: [
    '...........', '...........', '....mmm....', '...m...m...', '..m.....m..', '..m..m..m..',
    '..m.....m..', '...m...m...', '....mmm....', '...........', '...........'] },
  { typ: 16, de: 'Inselflugplatz', en: 'Island airfield', grid: [
    '...........', '...ccccc...', '..ccccccc..', '.ccccccccc.', '.ccccccccc.', '.cwwwwwwwc.',
    '.ccccccccc.', '.cwcwcwcwc.', '..ccccccc..', '...ccccc...', '...........'] },
  { typ: 17, de: `ab ${fmt(big, '.')} Einwohner`, en: `${fmt(big, ',')} inhabitants or more`, grid: [
    '...........', '.sssssssss.', '.swwwwwwws.', '.swsssssws.', '.swsssssws.', '.swsssssws.',
    '.swsssssws.', '.swsssssws.', '.swwwwwwws.', '.sssssssss.', '...........'], rim: false },
  { typ: 18, de: `${fmt(middle, '.')} bis ${fmt(big, '.')}`, en: `${fmt(middle, ',')} to ${fmt(big, ',')}`, grid: [
    '...........', '...........', '....sss....', '...sssss...', '..ssswsss..', '..sswwwss..',
    '..ssswsss..', '...sssss...', '....sss....', '...........', '...........'] },
  { typ: 19, de: `${fmt(small, '.')} bis ${fmt(middle, '.')}`, en: `${fmt(small, ',')} to ${fmt(middle, ',')}`, grid: [
    '...........', '...........', '...........', '....sss....', '...sssss...', '...sssss...',
    '...sssss...', '....sss....', '...........', '...........', '...........'] },
];

const GROUPS = [
  { key: 'obstacles', de: 'Hindernisse', en: 'Obstacles', from: 1, to: 10 },
  { key: 'airfields', de: 'Flugplätze', en: 'Airfields', from: 11, to: 16 },
  { key: 'cities', de: 'Städte (Einwohner)', en: 'Cities (inhabitants)', from: 17, to: 19 },
];

// The grid with its white rim: transparent pixels next to a drawn one. The
// big-city square has its own white inner line and goes without.
function withRim({ grid, rim = true }) {
  if (!rim) return grid;
  const at = (y, x) => (grid[y] && grid[y][x]) || '.';
  return grid.map((row, y) =>
    [...row].map((ch, x) => {
      if (ch !== '.') return ch;
      for (let dy = -1; dy <= 1; dy++) for (let dx = -1; dx <= 1; dx++) if (at(y + dy, x + dx) !== '.') return 'w';
      return '.';
    }).join(''));
}

function toXpm(name, grid) {
  const used = [...new Set(grid.join('').replace(/\./g, ''))];
  const lines = [
    `"${grid[0].length} ${grid.length} ${used.length + 1} 1"`,
    '". c None"',
    ...used.map((ch) => `"${ch} c ${COLOURS[ch]}"`),
    ...grid.map((row) => `"${row}"`),
  ];
  return `/* XPM */\nstatic char *${name}[] = {\n${lines.join(',\n')}\n};\n`;
}

module.exports = { MARKERS, GROUPS, withRim, toXpm };
