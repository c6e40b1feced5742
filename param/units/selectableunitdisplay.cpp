#include "param/units/selectableunitdisplay.h"

#include "param/core/paramlocker.h"
#include "param/core/typednodebypath.h"
#include "param/units/displayadaptor.h"
#include "param/units/displayconversions.h"
#include "param/units/unitsystem.h"

#include "support/hexception.h"
#include "support/unitname.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace hmi {
namespace param {

const char kDacUnitsName[] = "dacUnits";
const char kDgsUnitsName[] = "dgsUnits";

namespace {

void storeAcceptedUnit(DisplayAdaptor &adaptor, int code, std::initializer_list<Unit::Code> accepted,
                       const char *kindText)
{
    if (std::find(accepted.begin(), accepted.end(), code) == accepted.end()) {
        throw HException(adaptor.path() + QStringLiteral(": the unit \"") + unitName(code, false)
                             + QStringLiteral("\" is not a unit of ") + QLatin1String(kindText),
                         HException::Internal);
    }
    adaptor.storeUnitChoice(code);
}

} // namespace

void TimeDisplay::setUnit(DisplayAdaptor &adaptor, const int &code)
{
    storeAcceptedUnit(adaptor, code, {Unit::Nanosecond, Unit::Microsecond, Unit::Second}, "time");
}

double TimeDisplay::toDisplay(const DisplayAdaptor &adaptor, const double &stored)
{
    switch (adaptor.unitChoice()) {
    case Unit::Nanosecond:
        return stored * kKilo;
    case Unit::Second:
        return stored / kMega;
    default:
        return stored;
    }
}

double TimeDisplay::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    switch (adaptor.unitChoice()) {
    case Unit::Nanosecond:
        return shown / kKilo;
    case Unit::Second:
        return shown * kMega;
    default:
        return shown;
    }
}

int TimeDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    const int choice = adaptor.unitChoice();
    return choice == Unit::Nanosecond || choice == Unit::Second ? choice : Unit::Microsecond;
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
    switch (adaptor.unitCode()) {
    case Unit::MillimetrePerSecond:
        return stored * kMega;
    case Unit::InchPerMicrosecond:
        return stored * kInchesPerMillimetre;
    case Unit::InchPerSecond:
        return stored * kInchesPerMillimetre * kMega;
    default:
        return stored;
    }
}

double VelocityDisplay::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    switch (adaptor.unitCode()) {
    case Unit::MillimetrePerMicrosecond:
        return shown;
    case Unit::MillimetrePerSecond:
        return shown / kMega;
    case Unit::InchPerMicrosecond:
        return shown * kMillimetresPerInch;
    case Unit::InchPerSecond:
        return shown * kMillimetresPerInch / kMega;
    default:
        return 0.0;
    }
}

int VelocityDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    ParamLocker locker;
    switch (adaptor.unitChoice()) {
    case Unit::None:
    case Unit::Microsecond:
        return isImperialDisplay() ? Unit::InchPerMicrosecond : Unit::MillimetrePerMicrosecond;
    case Unit::Second:
        return isImperialDisplay() ? Unit::InchPerSecond : Unit::MillimetrePerSecond;
    default:
        return adaptor.unitChoice();
    }
}

int VelocityDisplay::decimals(const DisplayAdaptor &adaptor)
{
    const int inner = adaptor.innerDecimals();
    switch (adaptor.unitCode()) {
    case Unit::InchPerMicrosecond:
        return inner + 1;
    case Unit::InchPerSecond:
        return inner - 1;
    case Unit::MillimetrePerSecond:
        return inner - 2;
    default:
        return inner;
    }
}

void FrequencyDisplay::setUnit(DisplayAdaptor &adaptor, const int &code)
{
    storeAcceptedUnit(adaptor, code, {Unit::Megahertz, Unit::Kilohertz, Unit::Hertz}, "frequency");
}

double FrequencyDisplay::toDisplay(const DisplayAdaptor &adaptor, const double &stored)
{
    switch (adaptor.unitCode()) {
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
    switch (adaptor.unitCode()) {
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
    if (adaptor.unitChoice() != Unit::None)
        return adaptor.unitChoice();
    // Compared as a double, so that an unbounded maximum (the largest double
    // or infinity) counts as the largest range rather than overflowing.
    const double range = std::fabs(std::trunc(adaptor.innerMaximum()));
    if (range >= 1500000.0)
        return Unit::Megahertz;
    if (range >= 15000.0)
        return Unit::Kilohertz;
    return Unit::Hertz;
}

int FrequencyDisplay::decimals(const DisplayAdaptor &adaptor)
{
    const int inner = adaptor.innerDecimals();
    switch (adaptor.unitCode()) {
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
    switch (adaptor.unitCode()) {
    case Unit::Inch:
        return stored * kInchesPerMillimetre;
    case Unit::Decibel:
        return kLevelDecibelScale * std::log10(kLevelLinearScale * stored);
    default:
        return stored;
    }
}

double LevelDisplay::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    switch (adaptor.unitCode()) {
    case Unit::Inch:
        return shown * kMillimetresPerInch;
    case Unit::Decibel:
        return std::pow(10.0, shown / kLevelDecibelScale) * kLevelLinearReference;
    default:
        return shown;
    }
}

int LevelDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    switch (adaptor.unitChoice()) {
    case Unit::None:
    case Unit::Percent:
        return Unit::Percent;
    case Unit::Decibel:
        return Unit::Decibel;
    default:
        return isImperialDisplay() ? Unit::Inch : Unit::Millimetre;
    }
}

int LevelDisplay::decimals(const DisplayAdaptor &adaptor)
{
    const int inner = adaptor.innerDecimals();
    return adaptor.unitCode() == Unit::Inch ? inner + 1 : inner;
}

double LevelDisplay::singleStep(const DisplayAdaptor &adaptor)
{
    switch (adaptor.unitCode()) {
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

void watchUnitSystemAndSiblingPair(Param *adaptor)
{
    ParamLocker locker;
    watchUnitSystemParam(adaptor);
    // A tolerance lives in either the DAC or the DGS group, so one of the two
    // is normally missing; that is no error, and must not keep the other one
    // from being watched.
    for (const char *name : {kDacUnitsName, kDgsUnitsName}) {
        try {
            adaptor->watch(typedNodeByPath<Leaf>(adaptor->requireParent(), QLatin1String(name)));
        } catch (...) {
        }
    }
}

} // namespace param
} // namespace hmi
