#pragma once

// Conversion kinds whose unit the user chooses per value. The adaptor keeps
// the choice (DisplayAdaptor::unitChoice, 0 until one is chosen); setUnit
// checks it against the kind's units and throws HException code 5 for any
// other code, leaving the choice as it was. Operations as in
// displayconversions.h.

#include "param/core/paramfwd.h"

namespace hmi {
namespace param {

class DisplayAdaptor;

// Decibels per decade of an amplitude ratio.
constexpr double kLevelDecibelScale = 20.0;
// Levels are stored in percent: 100 % is 0 dB.
constexpr double kLevelLinearScale = 0.01;
constexpr double kLevelLinearReference = 1.0 / kLevelLinearScale;
constexpr double kLevelMillimetreStep = 0.1;
constexpr double kLevelInchStep = kLevelLinearScale;

// Times stored in microseconds, shown in ns (20), µs (21, also for no
// choice) or s (22).
struct TimeDisplay
{
    static void setUnit(DisplayAdaptor &adaptor, const int &code);
    static double toDisplay(const DisplayAdaptor &adaptor, const double &stored);
    static double fromDisplay(const DisplayAdaptor &adaptor, const double &shown);
    static int unitCode(const DisplayAdaptor &adaptor);
};

// Velocities stored in mm/µs. A choice of 21 (or none) or 22 names the time
// base, per µs or per s, and lets the unit system pick mm or in; 4, 5, 10
// and 11 fix the unit.
struct VelocityDisplay
{
    static void setUnit(DisplayAdaptor &adaptor, const int &code);
    static double toDisplay(const DisplayAdaptor &adaptor, const double &stored);
    static double fromDisplay(const DisplayAdaptor &adaptor, const double &shown);
    static int unitCode(const DisplayAdaptor &adaptor);
    static int decimals(const DisplayAdaptor &adaptor);
};

// Frequencies stored in Hz, shown in MHz (23), kHz (24) or Hz (25); without
// a choice the unit suits the inner leaf's maximum.
struct FrequencyDisplay
{
    static void setUnit(DisplayAdaptor &adaptor, const int &code);
    static double toDisplay(const DisplayAdaptor &adaptor, const double &stored);
    static double fromDisplay(const DisplayAdaptor &adaptor, const double &shown);
    static int unitCode(const DisplayAdaptor &adaptor);
    static int decimals(const DisplayAdaptor &adaptor);
};

// A level stored as a linear quantity, shown plainly (26, also for no
// choice), in decibels (13) or as a length (a choice of 2 or 8 follows the
// unit system).
struct LevelDisplay
{
    static void setUnit(DisplayAdaptor &adaptor, const int &code);
    static double toDisplay(const DisplayAdaptor &adaptor, const double &stored);
    static double fromDisplay(const DisplayAdaptor &adaptor, const double &shown);
    static int unitCode(const DisplayAdaptor &adaptor);
    static int decimals(const DisplayAdaptor &adaptor);
    static double singleStep(const DisplayAdaptor &adaptor);
};

// Makes a level adaptor observe the unit system and the unit choices of the
// DAC and DGS tolerances beside its displayed leaf (kDacUnitsName, then
// kDgsUnitsName). Watching stops quietly at the first of them that is not
// there.
void watchUnitSystemAndSiblingPair(Param *adaptor);

extern const char kDacUnitsName[];
extern const char kDgsUnitsName[];

} // namespace param
} // namespace hmi
