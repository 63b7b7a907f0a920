'use strict';
// Reads one value of the package's config.ini template (Windows-1252; the
// values read here are plain ASCII).
const fs = require('fs');

function readSetting(file, section, key) {
  let current = null;
  for (const raw of fs.readFileSync(file, 'latin1').split(/\r?\n/)) {
    const line = raw.trim();
    const head = line.match(/^\[(.*)\]$/);
    if (head) {
      current = head[1].trim().toLowerCase();
    } else if (current === section.toLowerCase()) {
      const eq = line.indexOf('=');
      if (eq > 0 && line.slice(0, eq).trim().toLowerCase() === key.toLowerCase()) {
        return line.slice(eq + 1).trim();
      }
    }
  }
  throw new Error(`${file}: no ${key} in [${section}]`);
}

module.exports = { readSetting };
