-- The object database of the map viewer (file data/objects.jpg).
-- Objects keeps its positions twice: plain in Koord1/Koord2 (degrees) and
-- hidden in Koord1_new/Koord2_new (the cipher text of the plain value
-- written with a comma as decimal separator).
CREATE TABLE Objects (
  Name TEXT NOT NULL,
  Land INTEGER,
  Typ INTEGER,
  Koord1 NUMERIC,
  Koord2 NUMERIC,
  Koord1_new TEXT,
  Koord2_new TEXT
);
-- The encryption command looks every row up by its name, the state view
-- selects by state.
CREATE INDEX Objects_Name ON Objects (Name);
CREATE INDEX Objects_Land ON Objects (Land);

-- koord1/koord2: a number, or a text with a comma as decimal separator
-- (NUMERIC keeps such a text as it is).
CREATE TABLE Airfields (
  Name TEXT,
  Kennung TEXT,
  Typ INTEGER,
  koord1 NUMERIC,
  koord2 NUMERIC
);

CREATE TABLE Staedte (
  Name TEXT,
  Typ INTEGER,
  koord1 NUMERIC,
  koord2 NUMERIC
);

CREATE TABLE Land (
  Name TEXT,
  TypNr INTEGER
);

CREATE TABLE Menu (
  Var TEXT,
  "Index" TEXT,
  Name_d TEXT,
  Name_e TEXT
);
