'use strict';
// A coordinate as the viewer writes it as text: at most 15 significant
// digits (the way a double becomes text in the viewer's number format, which
// also hides the last-bit differences of SQLite's decimal reader) and a comma
// as decimal separator.
function commaText(value) {
  return String(Number(Number(value).toPrecision(15))).replace('.', ',');
}

// The value of a coordinate stored as a number or as a text with a comma.
function commaNumber(value) {
  if (typeof value === 'number') return value;
  return /^-?\d+(,\d+)?$/.test(value) ? Number(value.replace(',', '.')) : NaN;
}

module.exports = { commaText, commaNumber };
