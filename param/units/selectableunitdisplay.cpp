/*
 * Converts times, velocities, frequencies and levels between their stored unit and a unit picked
 * per value. An adaptor holds the picked code: setUnit checks it against the kind's list before
 * storing it, unitCode turns the choice into the unit really shown, and the conversions follow
 * that unit. Both directions have to resolve the same unit, or an edited number would be written
 * back wrongly scaled. The free level and velocity functions take plain codes, so holders that are
 * no display adaptors can share them. The last function registers the inputs whose changes concern
 * a level adaptor.
 */
#include "param/units/selectableunitdisplay.h"

#include "param/core/paramlocker.h"
#include "param/core/typednodebypath.h"
#include "param/units/displayadaptor.h"
#include "param/units/displayconversions.h"
#include "param/units/storedtimeunitconversion.h"
#include "param/units/unitsystem.h"
#include "param/values/scanlayerchoices.h"

#include "support/hexception.h"
#include "support/unitname.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace hmi {
namespace param {

// The extern declarations in the header give these arrays external linkage, which a const at
// namespace scope would otherwise lack. watchUnitSystemAndSiblingPair finds the sibling leaves by
// these names.
const char kDacUnitsName[] = "dacUnits";
const char kDgsUnitsName[] = "dgsUnits";

namespace {

// The check comes first because it throws: a refused code never reaches storeUnitChoice, so the
// earlier choice survives. The kinds' lists leave out Unit::None, so setUnit cannot take an
// adaptor back to having no choice.
void storeAcceptedUnit(DisplayAdaptor &adaptor, int code, std::initializer_list<int> accepted, const char *kindText)
{
    checkUnitChoice(adaptor.shownLeaf(), code, accepted, kindText);
    adaptor.storeUnitChoice(code);
}

} // namespace

void checkUnitChoice(const Param &holder, int code, std::initializer_list<int> accepted, const char *kindText)
{
    if (std::find(accepted.begin(), accepted.end(), code) == accepted.end()) {
        throw HException(holder.path() + QStringLiteral(": the unit \"") + unitName(code, false)
                             + QStringLiteral("\" is not a unit of ") + QLatin1String(kindText),
                         HException::Internal);
    }
}

int levelShownUnit(int choice)
{
    switch (choice) {
    case Unit::None:
    case Unit::Percent:
        return Unit::Percent;
    case Unit::Decibel:
        return Unit::Decibel;
    // Both length choices end here and are replaced by the unit system's length: Unit::Millimetre
    // chosen on an imperial display gives Unit::Inch.
    default:
        return isImperialDisplay() ? Unit::Inch : Unit::Millimetre;
    }
}

double levelToShown(int shownUnit, double stored)
{
    switch (shownUnit) {
    case Unit::Inch:
        return stored * kInchesPerMillimetre;
    case Unit::Decibel:
        // The stored percentage becomes a ratio first: 10 % is 0.1, and 20 * log10(0.1) shows -20
        // dB, while 100 % shows 0 dB.
        return kLevelDecibelScale * std::log10(kLevelLinearScale * stored);
    default:
        return stored;
    }
}

double levelFromShown(int shownUnit, double shown)
{
    switch (shownUnit) {
    case Unit::Inch:
        return shown * kMillimetresPerInch;
    case Unit::Decibel:
        // Undoes levelToShown: -20 dB gives 10^-1 * 100, which is 10 %.
        return std::pow(10.0, shown / kLevelDecibelScale) * kLevelLinearReference;
    default:
        return shown;
    }
}

// A time unit selects only the time base, and the unit system adds the length. A choice that is
// already a velocity unit passes through, whatever the unit system.
int velocityShownUnit(int choice)
{
    ParamLocker locker;
    switch (choice) {
    case Unit::None:
    case Unit::Microsecond:
        return isImperialDisplay() ? Unit::InchPerMicrosecond : Unit::MillimetrePerMicrosecond;
    case Unit::Second:
        return isImperialDisplay() ? Unit::InchPerSecond : Unit::MillimetrePerSecond;
    default:
        return choice;
    }
}

double velocityToShown(int shownUnit, double stored)
{
    switch (shownUnit) {
    case Unit::MillimetrePerSecond:
        // A second holds a million microseconds, so 3 mm/µs shows as 3000000 mm/s.
        return stored * kMega;
    case Unit::InchPerMicrosecond:
        return stored * kInchesPerMillimetre;
    case Unit::InchPerSecond:
        return stored * kInchesPerMillimetre * kMega;
    default:
        return stored;
    }
}

double velocityFromShown(int shownUnit, double shown)
{
    switch (shownUnit) {
    case Unit::MillimetrePerMicrosecond:
        return shown;
    case Unit::MillimetrePerSecond:
        return shown / kMega;
    case Unit::InchPerMicrosecond:
        return shown * kMillimetresPerInch;
    case Unit::InchPerSecond:
        return shown * kMillimetresPerInch / kMega;
    // A choice not yet resolved, such as none or Unit::Second, would also land here, so callers
    // must turn it into a shown unit first.
    default:
        return 0.0;
    }
}

// Follows the size of the shown number: three stored decimals become 4 in in/µs, where the number
// is smaller, but 2 in in/s and 1 in mm/s, where it is much larger.
int velocityDecimals(int shownUnit, int storedDecimals)
{
    switch (shownUnit) {
    case Unit::InchPerMicrosecond:
        return storedDecimals + 1;
    case Unit::InchPerSecond:
        return storedDecimals - 1;
    case Unit::MillimetrePerSecond:
        return storedDecimals - 2;
    default:
        return storedDecimals;
    }
}

void TimeDisplay::setUnit(DisplayAdaptor &adaptor, const int &code)
{
    storeAcceptedUnit(adaptor, code, {Unit::Nanosecond, Unit::Microsecond, Unit::Second}, "time");
}

double TimeDisplay::toDisplay(const DisplayAdaptor &adaptor, const double &stored)
{
    // The raw choice is enough here, since StoredTimeUnitConversion itself takes no choice as
    // microseconds.
    return StoredTimeUnitConversion::toDisplay(adaptor.unitChoice(), stored);
}

double TimeDisplay::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    return StoredTimeUnitConversion::fromDisplay(adaptor.unitChoice(), shown);
}

int TimeDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    return StoredTimeUnitConversion::shownUnit(adaptor.unitChoice());
}

void VelocityDisplay::setUnit(DisplayAdaptor &adaptor, const int &code)
{
    storeAcceptedUnit(adaptor, code,
                      {Unit::MillimetrePerMicrosecond, Unit::MillimetrePerSecond, Unit::InchPerMicrosecond,
                       Unit::InchPerSecond, Unit::Microsecond, Unit::Second},
                      "velocity");
}

double VelocityDisplay::toDisplay(const DisplayAdaptor &adaptor, const double &stored)
{
    // Needs the resolved unit; the raw choice may be none or a bare time base, which
    // velocityToShown would leave unscaled.
    return velocityToShown(adaptor.shownUnitCode(), stored);
}

double VelocityDisplay::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    return velocityFromShown(adaptor.shownUnitCode(), shown);
}

int VelocityDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    return velocityShownUnit(adaptor.unitChoice());
}

int VelocityDisplay::decimals(const DisplayAdaptor &adaptor)
{
    return velocityDecimals(adaptor.shownUnitCode(), adaptor.innerDecimals());
}

void FrequencyDisplay::setUnit(DisplayAdaptor &adaptor, const int &code)
{
    storeAcceptedUnit(adaptor, code, {Unit::Megahertz, Unit::Kilohertz, Unit::Hertz}, "frequency");
}

double FrequencyDisplay::toDisplay(const DisplayAdaptor &adaptor, const double &stored)
{
    switch (adaptor.shownUnitCode()) {
    case Unit::Megahertz:
        return stored / kMega;
    case Unit::Kilohertz:
        return stored / kKilo;
    default:
        return stored;
    }
}

double FrequencyDisplay::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    switch (adaptor.shownUnitCode()) {
    case Unit::Megahertz:
        return shown * kMega;
    case Unit::Kilohertz:
        return shown * kKilo;
    default:
        return shown;
    }
}

int FrequencyDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    // An explicit choice wins; the inner leaf's maximum decides only while there is none.
    if (adaptor.unitChoice() != Unit::None)
        return adaptor.unitChoice();
    // Compared as a double, so that an unbounded maximum (the largest double
    // or infinity) counts as the largest range rather than overflowing.
    const double range = std::fabs(std::trunc(adaptor.innerMaximum()));
    // The larger limit must be tested first, or megahertz ranges would stop at kilohertz. A
    // maximum of 1500000 Hz already gives megahertz, 20000 Hz gives kilohertz and 14999 Hz stays
    // in hertz.
    if (range >= 1500000.0)
        return Unit::Megahertz;
    if (range >= 15000.0)
        return Unit::Kilohertz;
    return Unit::Hertz;
}

int FrequencyDisplay::decimals(const DisplayAdaptor &adaptor)
{
    const int inner = adaptor.innerDecimals();
    // Each division by ten moves the digits one place to the right, so as many decimals are added
    // to keep the stored resolution: with no inner decimals, 1 Hz still shows as 0.000001 MHz.
    switch (adaptor.shownUnitCode()) {
    case Unit::Megahertz:
        return inner + 6;
    case Unit::Kilohertz:
        return inner + 3;
    default:
        return inner;
    }
}

void LevelDisplay::setUnit(DisplayAdaptor &adaptor, const int &code)
{
    storeAcceptedUnit(adaptor, code, {Unit::Millimetre, Unit::Inch, Unit::Decibel, Unit::Percent}, "level");
}

double LevelDisplay::toDisplay(const DisplayAdaptor &adaptor, const double &stored)
{
    return levelToShown(adaptor.shownUnitCode(), stored);
}

double LevelDisplay::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    return levelFromShown(adaptor.shownUnitCode(), shown);
}

int LevelDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    return levelShownUnit(adaptor.unitChoice());
}

int LevelDisplay::decimals(const DisplayAdaptor &adaptor)
{
    const int inner = adaptor.innerDecimals();
    // The same length is a smaller number in inches, so one more decimal makes up for part of the
    // lost resolution.
    return adaptor.shownUnitCode() == Unit::Inch ? inner + 1 : inner;
}

double LevelDisplay::singleStep(const DisplayAdaptor &adaptor)
{
    // The steps are set directly in the shown unit, and the inner leaf's step does not enter: a
    // fixed step in decibels has no constant equivalent in percent.
    switch (adaptor.shownUnitCode()) {
    case Unit::Millimetre:
        return kLevelMillimetreStep;
    case Unit::Inch:
        return kLevelInchStep;
    case Unit::Decibel:
        return 0.5;
    default:
        return 1.0;
    }
}

// Only the two sibling lookups may fail quietly, and only with an HException. One thrown by
// requireParent is outside the try blocks and reaches the caller, by which time the unit system is
// already being watched.
void watchUnitSystemAndSiblingPair(Param *adaptor)
{
    ParamLocker locker;
    watchUnitSystemParam(adaptor);
    // A tolerance lives in either the DAC or the DGS group, so one of the two
    // is normally missing; that is no error, and must not keep the other one
    // from being watched.
    Param *parent = adaptor->requireParent();
    try {
        adaptor->watch(typedNodeByPath<EnumLeaf<TwoWayChoiceI>>(parent, QLatin1String(kDacUnitsName)));
    } catch (const HException &) {
    }
    try {
        adaptor->watch(typedNodeByPath<EnumLeaf<ThreeWayChoiceB>>(parent, QLatin1String(kDgsUnitsName)));
    } catch (const HException &) {
    }
}

} // namespace param
} // namespace hmi
