#pragma once

class QString;

// The palette file seeds, written by the program's own palette writer into
// the folder: palettes of 0, 1 and 256 points, with and without named
// colours, one whose colours are written in capitals and by name, the
// program's built-in palettes, and a deeply nested and a very wide one.
void writePaletteFileSeeds(const QString &folder);
