-- The object database of the map viewer (data/objects.jpg, an SQLite file),
-- as the package's generator writes it and the tests build it.
-- Column names are matched without regard to letter case by the viewer.
-- Coordinates may be stored as numbers or as texts with a comma as decimal
-- separator; Typ, Land and TypNr are whole numbers. Columns are declared
-- without strict affinity where the viewer accepts a number or a text.

CREATE TABLE IF NOT EXISTS Objects (
    Name       TEXT,
    Land       INTEGER,
    Typ        INTEGER,   -- 0 no marker, 1 to 10 kind of object
    Koord1     NUMERIC,   -- latitude, decimal degrees, plain
    Koord2     NUMERIC,   -- longitude, decimal degrees, plain
    Koord1_new TEXT,      -- latitude text in cipher form (two hex digits per character)
    Koord2_new TEXT       -- longitude text in cipher form
);
-- The state view selects by state. The index on Name serves no query of the
-- viewer's (the encryption command names each row by its row id, never by
-- Name); the package's database has it, so it stays.
CREATE INDEX IF NOT EXISTS Objects_Name ON Objects (Name);
CREATE INDEX IF NOT EXISTS Objects_Land ON Objects (Land);

CREATE TABLE IF NOT EXISTS Airfields (
    Name    TEXT,
    Kennung TEXT,         -- identifier, first part of the tooltip
    Typ     INTEGER,      -- 11 to 16
    koord1  NUMERIC,      -- latitude: a number or a text with a comma
    koord2  NUMERIC       -- longitude: same form as koord1
);

CREATE TABLE IF NOT EXISTS Staedte (
    Name   TEXT,
    Typ    INTEGER,       -- 17 to 19: size class
    koord1 NUMERIC,
    koord2 NUMERIC
);

CREATE TABLE IF NOT EXISTS Land (
    Name  TEXT,
    TypNr INTEGER         -- the value table Objects holds in column Land
);

CREATE TABLE IF NOT EXISTS Menu (
    Var    TEXT,          -- only rows with "mnu_Menu" are used
    "Index" TEXT,         -- 1 to 20, a number or a text starting with one
    Name_d TEXT,          -- German text
    Name_e TEXT           -- English text
);
