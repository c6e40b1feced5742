#pragma once

// Conversion kinds whose unit the user chooses per value. The adaptor keeps
// the choice (DisplayAdaptor::unitChoice, 0 until one is chosen); setUnit
// checks it against the kind's units and throws HException code 5 for any
// other code, leaving the choice as it was. Operations as in
// displayconversions.h.

#include "param/core/paramfwd.h"

#include <initializer_list>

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

// Throws HException code 5 naming the holder, the unit and the kind of
// quantity (kindText) unless the code is one of those accepted.
void checkUnitChoice(const Param &holder, int code, std::initializer_list<int> accepted, const char *kindText);

// The unit shown for a choice of unit, and the conversions into and out of
// a shown unit, of the kinds whose holders keep the choice themselves (the
// kinds below, and the traits holders of value leaves).
int levelShownUnit(int choice);
double levelToShown(int shownUnit, double stored);
double levelFromShown(int shownUnit, double shown);
int velocityShownUnit(int choice);
double velocityToShown(int shownUnit, double stored);
// A shown unit that is no velocity gives 0.
double velocityFromShown(int shownUnit, double shown);
int velocityDecimals(int shownUnit, int storedDecimals);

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
// DAC and DGS tolerances beside its displayed leaf (kDacUnitsName, an
// EnumLeaf<TwoWayChoiceI>, and kDgsUnitsName, an EnumLeaf<ThreeWayChoiceB>).
// One that is not there, or of another class, is quietly not watched.
void watchUnitSystemAndSiblingPair(Param *adaptor);

extern const char kDacUnitsName[];
extern const char kDgsUnitsName[];

} // namespace param
} // namespace hmi
