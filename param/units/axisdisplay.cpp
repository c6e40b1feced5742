/*
 * Converts positions and rates along an ultrasound axis between stored millimetre-based values and
 * what the current axis mode and unit system show. Conversions, unit codes and decimals all run
 * inside guarded, which holds the lock and turns a failed sibling lookup into a log line and a
 * fallback. Mode, velocity and unit system are read again on each call, and
 * watchUnitSystemAndTwoSiblings subscribes the adaptor to those three so that it hears of their
 * changes. Each fromDisplay undoes its toDisplay, so a change in one direction needs its inverse
 * in the other.
 */
#include "param/units/axisdisplay.h"

#include "param/core/paramlocker.h"
#include "param/core/typednodebypath.h"
#include "param/enums/axisunitmode.h"
#include "param/units/displayadaptor.h"
#include "param/units/displayconversions.h"
#include "param/units/unitsystem.h"
#include "param/values/doubleleafiota.h"
#include "param/values/inspectionchoices.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/unitname.h"

#include <QVariant>

namespace hmi {
namespace param {

const char kAxisModeName[] = "axisUnitMode";
const char kSoundVelocityName[] = "velocity";

namespace {

// These texts are appended directly to a leaf's path in the log, hence the leading colon.
const char kConversionFailed[] =
    ": the axis mode or the sound velocity of this value cannot be read; 0 is used instead";
const char kDecimalsFailed[] = ": the axis mode of this value cannot be read; one decimal is shown";
const char kUnitFailed[] = ": the axis mode of this value cannot be read; no unit is shown";
const char kVelocityNotWatched[] = ": no sound velocity beside this value; it will not follow velocity changes";
const char kModeNotWatched[] = ": no axis mode beside this value; it will not follow axis mode changes";

// The neighbours are siblings of the displayed leaf, so the lookups start
// from the shown leaf's parent. The caller holds the lock.
EnumLeaf<FourWayChoiceC> *axisModeLeaf(const Param &shown)
{
    return typedNodeByPath<EnumLeaf<FourWayChoiceC>>(shown.requireParent(), QLatin1String(kAxisModeName));
}

DoubleLeafIota *soundVelocityLeaf(const Param &shown)
{
    return typedNodeByPath<DoubleLeafIota>(shown.requireParent(), QLatin1String(kSoundVelocityName));
}

int axisMode(const DisplayAdaptor &adaptor)
{
    // The callers in guarded already hold the lock, so this nested acquisition relies on
    // ParamLocker being re-entrant.
    ParamLocker locker;
    return axisModeLeaf(adaptor.shownLeaf())->value();
}

double soundVelocity(const DisplayAdaptor &adaptor)
{
    ParamLocker locker;
    return soundVelocityLeaf(adaptor.shownLeaf())->value();
}

// A mode outside the enumeration is in none of the sets.
bool isLengthMode(int mode)
{
    return mode == HalfPathLengthAxisMode || mode == FullPathLengthAxisMode;
}

bool isTimeMode(int mode)
{
    return mode == HalfPathTimeAxisMode || mode == FullPathTimeAxisMode;
}

bool isDoubledMode(int mode)
{
    return mode == HalfPathLengthAxisMode || mode == HalfPathTimeAxisMode;
}

// Runs the operation under the lock; a failed lookup becomes one log line
// and the fallback. Exceptions of other types pass on.
template <typename Result, typename Operation>
Result guarded(const DisplayAdaptor &adaptor, const char *failureText, Result fallback, Operation operation)
{
    // Taken outside the try block, so the lock also covers reading the path for the log line in
    // the handler.
    ParamLocker locker;
    try {
        return operation();
    } catch (const HException &) {
        logError(adaptor.shownLeaf().path() + QLatin1String(failureText));
        return fallback;
    }
}

} // namespace

double AxisPositionDisplay::toDisplay(const DisplayAdaptor &adaptor, const double &stored)
{
    return guarded(adaptor, kConversionFailed, 0.0, [&] {
        const int mode = axisMode(adaptor);
        double w = stored;
        // The inch factor applies to length modes only: the time modes divide by a velocity in
        // mm/µs and need w to stay in millimetres. A stored 25.4 mm becomes 1 in, or 2 in when
        // doubled.
        if (isImperialDisplay() && isLengthMode(mode))
            w *= kInchesPerMillimetre;
        if (isDoubledMode(mode))
            w += w;
        // The velocity is looked up only here, so a missing velocity leaf does not disturb the
        // length modes. At 5.9 mm/µs a stored 59 mm shows as 10 µs one way and 20 µs there and
        // back.
        if (isTimeMode(mode))
            w /= soundVelocity(adaptor);
        return w;
    });
}

double AxisPositionDisplay::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    return guarded(adaptor, kConversionFailed, 0.0, [&] {
        const int mode = axisMode(adaptor);
        double w = shown;
        if (isImperialDisplay() && isLengthMode(mode))
            w *= kMillimetresPerInch;
        // Halving undoes the doubling: 20 µs typed in the there-and-back time mode becomes 10,
        // then 59 mm at 5.9 mm/µs.
        if (isDoubledMode(mode))
            w *= 0.5;
        if (isTimeMode(mode))
            w *= soundVelocity(adaptor);
        return w;
    });
}

int AxisPositionDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    return guarded(adaptor, kUnitFailed, 0, [&] {
        const int mode = axisMode(adaptor);
        if (!isLengthMode(mode))
            return Unit::Microsecond;
        return isImperialDisplay() ? Unit::Inch : Unit::Millimetre;
    });
}

int AxisPositionDisplay::decimals(const DisplayAdaptor &adaptor)
{
    return guarded(adaptor, kDecimalsFailed, 1, [&] {
        const int mode = axisMode(adaptor);
        const int inner = adaptor.innerDecimals();
        // An inch is the coarser unit, so it gets one more decimal: 1 for millimetres becomes 2
        // for inches.
        return isImperialDisplay() && isLengthMode(mode) ? inner + 1 : inner;
    });
}

double AxisRateDisplay::toDisplay(const DisplayAdaptor &adaptor, const double &stored)
{
    return guarded(adaptor, kConversionFailed, 0.0, [&] {
        const int mode = axisMode(adaptor);
        double w = stored;
        // The axis length is in the denominator, so the factors run opposite to those for
        // positions: 2 dB/mm is 50.8 dB/in, and at 5.9 mm/µs it is 11.8 dB/µs.
        if (isImperialDisplay() && isLengthMode(mode))
            w *= kMillimetresPerInch;
        if (isTimeMode(mode))
            w *= soundVelocity(adaptor);
        return w;
    });
}

double AxisRateDisplay::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    return guarded(adaptor, kConversionFailed, 0.0, [&] {
        const int mode = axisMode(adaptor);
        double w = shown;
        if (isImperialDisplay() && isLengthMode(mode))
            w *= kInchesPerMillimetre;
        if (isTimeMode(mode))
            w /= soundVelocity(adaptor);
        return w;
    });
}

int AxisRateDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    return guarded(adaptor, kUnitFailed, 0, [&] {
        const int mode = axisMode(adaptor);
        if (!isLengthMode(mode))
            return Unit::DecibelPerMicrosecond;
        return isImperialDisplay() ? Unit::DecibelPerInch : Unit::DecibelPerMillimetre;
    });
}

int AxisRateDisplay::decimals(const DisplayAdaptor &adaptor)
{
    // Tests for metric (0) rather than for imperial: any other value of the
    // unit system shows one decimal fewer.
    return guarded(adaptor, kDecimalsFailed, 1, [&] {
        const int mode = axisMode(adaptor);
        const int inner = adaptor.innerDecimals();
        // With 2 inner decimals, metric length modes show 2, while time modes show 1 in either
        // unit system.
        return unitSystemValue() == MetricUnitSystem && isLengthMode(mode) ? inner : inner - 1;
    });
}

void watchUnitSystemAndTwoSiblings(Param *adaptor)
{
    ParamLocker locker;
    // Outside the try blocks: an exception here reaches the caller and neither sibling gets
    // watched.
    watchUnitSystemParam(adaptor);
    // The adaptor must already sit beside its siblings, because the lookup starts from its parent.
    // Each sibling has its own try block, and here any exception type is caught, unlike in
    // guarded.
    try {
        adaptor->watch(soundVelocityLeaf(*adaptor));
    } catch (...) {
        logError(adaptor->path() + QLatin1String(kVelocityNotWatched));
    }
    try {
        adaptor->watch(axisModeLeaf(*adaptor));
    } catch (...) {
        logError(adaptor->path() + QLatin1String(kModeNotWatched));
    }
}

} // namespace param
} // namespace hmi
