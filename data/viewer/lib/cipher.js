'use strict';
// The hidden coordinate form of table Objects: each character XORed with the
// repeating key and written as two upper-case hexadecimal digits.

function encrypt(text, key) {
  let out = '';
  for (let i = 0; i < text.length; i++) {
    const b = key.length ? key.charCodeAt(i % key.length) : 0;
    out += ((text.charCodeAt(i) ^ b) & 0xff).toString(16).toUpperCase().padStart(2, '0');
  }
  return out;
}

function decrypt(cipher, key) {
  let out = '';
  for (let i = 0; 2 * i + 1 < cipher.length; i++) {
    const b = key.length ? key.charCodeAt(i % key.length) : 0;
    out += String.fromCharCode(parseInt(cipher.substr(2 * i, 2), 16) ^ b);
  }
  return out;
}

module.exports = { encrypt, decrypt };
