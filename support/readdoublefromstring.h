#pragma once

class QString;

// Reads a double the way a C-locale input stream does: leading white space
// is skipped and the longest prefix that forms a decimal number is taken, so
// "12abc" gives 12. True when a number was read; otherwise (no number, or one
// beyond the range of a double) false, and value is left as it was. The text
// is taken as 8-bit characters. Keeps no state; callable from any thread.
bool readDoubleFromString(double &value, const QString &text);
