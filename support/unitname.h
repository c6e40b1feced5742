#pragma once

class QString;

// Unit codes name the display unit of a value; a code is the index of the
// table of 54 unit symbols (0 to 53). The numbers are stored in files and
// tables, so they never change. Codes 30 to 34 are byte counts in bytes and
// in 1024-based multiples up to 1024^4 bytes, codes 35 to 38 byte rates in
// bytes per second and 1024-based multiples up to 1024^3.
namespace Unit {
enum Code : int {
    None = 0,
    Blank = 1, // an empty symbol that still takes the separator
    Millimetre = 2,
    SquareMillimetre = 3,
    MillimetrePerMicrosecond = 4,
    MillimetrePerSecond = 5,
    Degree = 6,
    Metre = 7,
    Inch = 8,
    SquareInch = 9,
    InchPerMicrosecond = 10,
    InchPerSecond = 11,
    Centimetre = 12,
    Decibel = 13,
    PerMillimetre = 14,
    DecibelPerMillimetre = 15,
    DecibelPerInch = 16,
    DecibelPerMicrosecond = 17,
    MillimetrePerDegree = 18,
    Volt = 19,
    Nanosecond = 20,
    Microsecond = 21,
    Second = 22,
    Megahertz = 23,
    Kilohertz = 24,
    Hertz = 25,
    Percent = 26,
    StepsPerMillimetre = 27,
    StepsPerInch = 28,
    FramesPerSecond = 29,
    Byte = 30,
    Kilobyte = 31,
    Megabyte = 32,
    Gigabyte = 33,
    Terabyte = 34,
    BytePerSecond = 35,
    KilobytePerSecond = 36,
    MegabytePerSecond = 37,
    GigabytePerSecond = 38,
    PixelsPerMillimetre = 39,
    DegreeSign = 40,
    Radian = 41,
    DegreeCelsius = 42,
    Ohm = 43,
    PartsPerMillion = 44,
    FramesPerSecondShort = 45,
    Millisecond = 46,
    Ampere = 47,
    Watt = 48,
    Milliampere = 49,
    Milliwatt = 50,
    Kilogram = 51,
    PointsPerMillimetre = 52,
    PointsPerInch = 53,
};
} // namespace Unit

// The translated symbol of the unit. With the separator, one blank stands
// between the number and the symbol (before the symbol in a left-to-right
// application, after it otherwise), except for no unit and the units written
// directly after the number (percent, degree sign, degree Celsius). Codes
// outside the table give an empty text.
QString unitName(const int &unitCode, bool withSeparator = false);

// The byte-count unit for a number of bytes: from 1500 of one unit on, the
// next larger unit is used (Unit::Byte to Unit::Terabyte).
int dataSizeUnit(const double &bytes);
// The byte-rate unit for bytes per second, on the same thresholds
// (Unit::BytePerSecond to Unit::GigabytePerSecond).
int dataRateUnit(const double &bytesPerSecond);

// The value in its unit with the unit's symbol, e.g. "1499 B", "1.46 kB",
// "2.00 MB/s": whole bytes as they are, multiples rounded to two decimals.
QString formatDataSize(const double &bytes);
QString formatDataRate(const double &bytesPerSecond);
