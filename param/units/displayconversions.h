#pragma once

// Conversion kinds whose display unit follows from the unit system alone or
// from the stored value. Each kind is a set of static operations over a
// display adaptor: toDisplay (stored to shown), fromDisplay (typed to
// stored), unitCode, decimals and, where it has one, singleStep. They change
// nothing and read the unit system afresh on every call.

#include "param/core/paramfwd.h"
#include "param/units/valuetext.h" // the identity conversion

#include "support/unitname.h" // the byte kinds are named by their unit codes

class QDateTime;

namespace hmi {
namespace param {

class DisplayAdaptor;

constexpr double kMillimetresPerInch = 25.4;
constexpr double kInchesPerMillimetre = 1.0 / kMillimetresPerInch;
// Square millimetres in one square inch.
constexpr double kPair39Factor = kMillimetresPerInch * kMillimetresPerInch;
// Imperial decibels per length show one decimal fewer; the step grows to match.
constexpr double kPerLengthStepFactor = 10.0;
constexpr double kKilo = 1000.0;
constexpr double kMega = 1000000.0;

// The constants of one metric/imperial pair of units.
struct TwoUnitTable
{
    int metricCode;
    int imperialCode;
    double toImperial;   // stored × toImperial = shown in imperial
    double fromImperial; // shown × fromImperial = stored
    int imperialDecimalsOffset;
    double imperialStepFactor;
};

// One metric and one imperial unit, chosen by the unit system; metric shows
// the stored value, decimals and step unchanged.
template <const TwoUnitTable &Table>
struct TwoUnitDisplay
{
    static double toDisplay(const DisplayAdaptor &adaptor, const double &stored);
    static double fromDisplay(const DisplayAdaptor &adaptor, const double &shown);
    static int unitCode(const DisplayAdaptor &adaptor);
    static int decimals(const DisplayAdaptor &adaptor);
    static double singleStep(const DisplayAdaptor &adaptor);
};

extern const TwoUnitTable kLengthUnits;
extern const TwoUnitTable kPair39Units;
extern const TwoUnitTable kDecibelPerLengthUnits;
extern const TwoUnitTable kPerLengthUnitsA;
extern const TwoUnitTable kPerLengthUnitsB;

using LengthDisplay = TwoUnitDisplay<kLengthUnits>;                     // mm / in
using Pair39Display = TwoUnitDisplay<kPair39Units>;                     // mm² / in²
using DecibelPerLengthDisplay = TwoUnitDisplay<kDecibelPerLengthUnits>; // dB/mm / dB/in
using PerLengthDisplayA = TwoUnitDisplay<kPerLengthUnitsA>;             // codes 27 / 28
using PerLengthDisplayB = TwoUnitDisplay<kPerLengthUnitsB>;             // codes 52 / 53

// An index stored from 0 and shown from 1. Results saturate at the ends of
// the int range instead of overflowing.
struct IndexDisplay
{
    static int toDisplay(const DisplayAdaptor &adaptor, const int &stored);
    static int fromDisplay(const DisplayAdaptor &adaptor, const int &shown);
    static int minimum(const DisplayAdaptor &adaptor);
    static int maximum(const DisplayAdaptor &adaptor);
    static double singleStep(const DisplayAdaptor &adaptor);
};

// An unsigned index stored from 0 and shown from 1; the results stay within
// 0 to 4294967295.
struct UnsignedIndexDisplay
{
    static unsigned int toDisplay(const DisplayAdaptor &adaptor, const unsigned int &stored);
    static unsigned int fromDisplay(const DisplayAdaptor &adaptor, const unsigned int &shown);
};

// A date and time stored in universal time and shown in local time; it has
// no unit.
struct DateTimeDisplay
{
    static QDateTime toDisplay(const DisplayAdaptor &adaptor, const QDateTime &stored);
    static QDateTime fromDisplay(const DisplayAdaptor &adaptor, const QDateTime &shown);
};

// The value shown as it is stored.
struct IdentityDisplay
{
    template <typename Value>
    static const Value &toDisplay(const DisplayAdaptor &, const Value &stored)
    {
        return identityConversion(stored);
    }
    template <typename Value>
    static const Value &fromDisplay(const DisplayAdaptor &, const Value &shown)
    {
        return identityConversion(shown);
    }
};

// Byte counts (or rates) shown in the 1024-based multiple that the adaptor's
// unitCode names: FirstCode stands for 1024 bytes, each further code for
// 1024 times more, up to LastCode; other codes show bytes. Typed values are
// rounded to whole bytes, halves up, and kept within 0 to 4294967295.
template <int FirstCode, int LastCode>
struct ByteMultipleDisplay
{
    static double toDisplay(const DisplayAdaptor &adaptor, const double &stored);
    static double fromDisplay(const DisplayAdaptor &adaptor, const double &shown);
    static int decimals(const DisplayAdaptor &adaptor);
};

// A byte count in the unit that suits the inner leaf's current value.
struct DataSizeDisplay : ByteMultipleDisplay<Unit::Kilobyte, Unit::Terabyte>
{
    static int unitCode(const DisplayAdaptor &adaptor);
};

// A byte rate; kB/s unless an adaptor answers another unitCode.
struct DataRateDisplay : ByteMultipleDisplay<Unit::KilobytePerSecond, Unit::GigabytePerSecond>
{
    static int unitCode(const DisplayAdaptor &adaptor);
};

} // namespace param
} // namespace hmi
