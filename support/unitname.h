#pragma once

class QString;

// Unit codes name the display unit of a value; a code is the index of the
// table of 54 unit symbols (0 to 53). Codes 30 to 34 are byte counts in
// bytes and in 1024-based multiples up to 1024^4 bytes, codes 35 to 38 byte
// rates in bytes per second and 1024-based multiples up to 1024^3.

// The translated symbol of the unit. With the separator, one blank stands
// between the number and the symbol (before the symbol in a left-to-right
// application, after it otherwise), except for no unit (0) and the units
// written directly after the number (26, 40, 42). Codes outside the table
// give an empty text.
QString unitName(const int &unitCode, bool withSeparator = false);

// The byte-count unit for a number of bytes: from 1500 of one unit on, the
// next larger unit is used (30 to 34).
int dataSizeUnit(const double &bytes);
// The byte-rate unit for bytes per second, on the same thresholds (35 to 38).
int dataRateUnit(const double &bytesPerSecond);

// The value in its unit with the unit's symbol, e.g. "1499 B", "1.46 kB",
// "2.00 MB/s": whole bytes as they are, multiples rounded to two decimals.
QString formatDataSize(const double &bytes);
QString formatDataRate(const double &bytesPerSecond);
