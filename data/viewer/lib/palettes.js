'use strict';
// The colours of the two map backgrounds, shared by the drawing and the
// check that finds the water on them.
const PALETTES = {
  Normal: { germany: '#fbf8ee', abroad: '#e6e1d3', water: '#b5d0e8', shore: '#5a86b0', river: '#6a9fd0', border: '#7a5a8a', state: '#a08aa8' },
  Terrain: { germany: '#d6e6bd', abroad: '#dcdcc8', water: '#8db6dc', shore: '#3f73a8', river: '#3f86d0', border: '#6a4a7a', state: '#8a7a90' },
};
const ROLES = ['germany', 'abroad', 'water', 'shore', 'river', 'border', 'state'];
// The water overlay's lines (coast and lake shores, rivers) and the degree
// grid's, drawn over either background.
const OVERLAY = { line: '#2f7fd8', shore: '#1f5fb0' };
const GRID = '#4A5A8A';

module.exports = { PALETTES, ROLES, OVERLAY, GRID };
