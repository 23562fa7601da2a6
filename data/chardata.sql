-- The character store: the character in progress, emptied at every new character.
-- Three scalar tables hold one row per value; five list tables grow during a career.

CREATE TABLE Characteristics (Attribute TEXT NOT NULL UNIQUE, Value INTEGER NOT NULL DEFAULT 0);
INSERT INTO Characteristics (Attribute, Value) VALUES
  ('Strength', 0), ('Dexterity', 0), ('Endurance', 0), ('Intelligence', 0), ('Education', 0),
  ('Social', 0), ('Age', 0), ('Term', 0), ('Assignment', 0), ('Rank', 0), ('Cash', 0),
  ('Pension', 0);

-- Booleans are stored as 0 and 1.
CREATE TABLE Booleans (Attribute TEXT NOT NULL UNIQUE, Value INTEGER NOT NULL DEFAULT 0);
INSERT INTO Booleans (Attribute, Value) VALUES
  ('Academy', 0), ('College', 0), ('Honors', 0), ('ROTC', 0), ('Officer', 0), ('Retired', 0),
  ('Pension', 0);

CREATE TABLE Strings (Attribute TEXT NOT NULL UNIQUE, Value TEXT NOT NULL DEFAULT '');
INSERT INTO Strings (Attribute, Value) VALUES ('Service', ''), ('Arm', '');

CREATE TABLE Skills (Skill TEXT NOT NULL, Level INTEGER NOT NULL);
CREATE TABLE Decorations (Decoration TEXT NOT NULL, Number INTEGER NOT NULL);
CREATE TABLE SpecialAssignments (Assignment TEXT NOT NULL, Number INTEGER NOT NULL);
CREATE TABLE Benefits (Benefit TEXT NOT NULL, Number INTEGER NOT NULL);
CREATE TABLE CrossTraining (Arm TEXT NOT NULL);
