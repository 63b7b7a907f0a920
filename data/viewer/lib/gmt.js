'use strict';
// Runs one GMT command and returns what it prints.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

function gmt(args, input) {
  // GMT leaves its history file in the working folder: give it a throwaway one.
  const cwd = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-gmt-'));
  try {
    return execFileSync('gmt', args, { input, cwd, maxBuffer: 256 * 1024 * 1024 }).toString();
  } finally {
    fs.rmSync(cwd, { recursive: true, force: true });
  }
}

module.exports = { gmt };
