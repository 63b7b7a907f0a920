'use strict';
// The register measure against pictures moved on purpose: the committed
// step-1 map and overlay, slid by whole pixels, must be found out.
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { STEPS } = require('./lib/frame');
const register = require('./lib/register');

const step = STEPS[0];
const dir = path.join(__dirname, '..', 'package', 'data');
const raster = (name) => register.readRaster(path.join(dir, name), step.width, step.height);
const LAKE_CONSTANCE = { west: 8.85, east: 9.85, south: 47.45, north: 47.85 };

// The mask as if its picture were drawn dx pixels east and dy south.
function moved({ width, height, mask }, dx, dy) {
  const out = new Uint8Array(mask.length);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const from = { x: x - dx, y: y - dy };
      if (from.x >= 0 && from.y >= 0 && from.x < width && from.y < height) out[y * width + x] = mask[from.y * width + from.x];
    }
  }
  return { width, height, mask: out };
}

test('a picture moved by whole pixels is found where it was moved to', () => {
  const lines = register.waterLines(step);
  const points = register.samplePoints(step, [...lines.lakes, ...lines.rivers], LAKE_CONSTANCE);
  const overlay = register.overlayWater(raster(`water_${step.set}.gif`));
  const map = register.mapWater(raster(`Normal_${step.set}.jpg`));
  const cases = [
    ['overlay in place', overlay, 0, 0],
    ['overlay 12 px north', moved(overlay, 0, -12), 0, -12],
    ['overlay 1 px east', moved(overlay, 1, 0), 1, 0],
    ['map in place', map, 0, 0],
    ['map 3 px west and 2 px south', moved(map, -3, 2), -3, 2],
  ];
  for (const [name, mask, dx, dy] of cases) {
    const found = register.offsetOf(mask, points);
    assert.deepStrictEqual([found.dx, found.dy], [dx, dy], name);
    assert.ok(found.hit - found.typical > 0.3, `${name}: hit ${found.hit}, by chance ${found.typical}`);
  }
});

test('an empty overlay scores no better than chance', () => {
  const lines = register.waterLines(step);
  const points = register.samplePoints(step, lines.rivers, LAKE_CONSTANCE);
  const empty = register.overlayWater({ width: step.width, height: step.height, data: new Uint8Array(step.width * step.height * 4) });
  const found = register.offsetOf(empty, points);
  assert.strictEqual(found.hit - found.typical, 0);
});

test("an overlay a pixel off leaves the map's lines showing beside it", () => {
  const overlay = register.overlayWater(raster(`water_${step.set}.gif`));
  const lines = register.plainMapLines(raster(`Normal_${step.set}.jpg`));
  assert.ok(register.uncoveredShare(lines, overlay) < 0.1);
  for (const [dx, dy] of [[0, 1], [-1, 0], [1, -1]]) {
    const share = register.uncoveredShare(lines, moved(overlay, dx, dy));
    assert.ok(share > 0.2, `moved ${dx}, ${dy}: ${share} uncovered`);
  }
});
