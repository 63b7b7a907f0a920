'use strict';
// The viewer's menu texts, German and English, by their place 1 to 20.
module.exports = [
  [1, 'Programm', 'Program'],
  [2, 'Land auswählen', 'Choose state'],
  [3, 'Beenden', 'Exit'],
  [4, 'Einstellungen', 'Settings'],
  [5, 'Sprache', 'Language'],
  [6, 'Deutsch', 'Deutsch'],
  [7, 'English', 'English'],
  [8, 'Zoom', 'Zoom'],
  [9, 'Vergrößern', 'Zoom in'],
  [10, 'Verkleinern', 'Zoom out'],
  [11, 'Ansicht', 'View'],
  [12, 'Gradnetz einblenden', 'Show grid'],
  [13, 'Terrain einblenden', 'Show terrain'],
  [14, 'Städte einblenden', 'Show cities'],
  [15, 'Flugplätze einblenden', 'Show airfields'],
  [16, 'Hindernisse einblenden', 'Show obstacles'],
  [17, 'Auswahl löschen', 'Clear selection'],
  [18, 'Legende', 'Legend'],
  [19, 'Info', 'About'],
  [20, 'Mit FS2004 verbinden', 'Connect to FS2004'],
];
