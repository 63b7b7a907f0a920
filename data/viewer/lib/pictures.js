'use strict';
// Just enough of the JPEG and GIF formats to check the pictures: size and
// whether a GIF has a transparent colour.
const fs = require('fs');

function jpegSize(file) {
  const b = fs.readFileSync(file);
  if (b[0] !== 0xff || b[1] !== 0xd8) throw new Error(`${file}: not a JPEG`);
  let at = 2;
  while (at + 9 < b.length) {
    if (b[at] !== 0xff) throw new Error(`${file}: broken JPEG segment`);
    const marker = b[at + 1];
    const length = b.readUInt16BE(at + 2);
    // Start-of-frame markers C0..CF, except C4 (tables), C8 and CC.
    if (marker >= 0xc0 && marker <= 0xcf && ![0xc4, 0xc8, 0xcc].includes(marker)) {
      return { height: b.readUInt16BE(at + 5), width: b.readUInt16BE(at + 7) };
    }
    at += 2 + length;
  }
  throw new Error(`${file}: no frame header`);
}

function gifInfo(file) {
  const b = fs.readFileSync(file);
  const magic = b.subarray(0, 6).toString('latin1');
  if (magic !== 'GIF87a' && magic !== 'GIF89a') throw new Error(`${file}: not a GIF`);
  // A graphic control extension (21 F9 04) whose flags have bit 0 set.
  let transparent = false;
  for (let i = 13; i + 3 < b.length; i++) {
    if (b[i] === 0x21 && b[i + 1] === 0xf9 && b[i + 2] === 0x04 && (b[i + 3] & 1)) {
      transparent = true;
      break;
    }
  }
  return { width: b.readUInt16LE(6), height: b.readUInt16LE(8), transparent };
}

module.exports = { jpegSize, gifInfo };
