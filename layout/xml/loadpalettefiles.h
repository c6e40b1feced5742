#pragma once

class QString;

// Reads every palette file of the folder (palettefile.h) into the palette
// table, in name order without regard to case. The built-in flag marks the
// palettes of the program's own folder: among those the last file of a name
// wins, while a user's palette never replaces one that the table holds. A
// file that does not read, and a user's palette of a name already held, are
// skipped with a log line naming the file. A missing folder reads nothing.
void loadPaletteFiles(const QString &folder, bool builtIn);
