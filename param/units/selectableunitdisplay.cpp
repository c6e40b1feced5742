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

void storeAcceptedUnit(DisplayAdaptor &adaptor, int code, std::initializer_list<int> accepted,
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
    storeAcceptedUnit(adaptor, code, {20, 21, 22}, "time");
}

double TimeDisplay::toDisplay(const DisplayAdaptor &adaptor, const double &stored)
{
    switch (adaptor.unitChoice()) {
    case 20:
        return stored * kKilo;
    case 22:
        return stored / kMega;
    default:
        return stored;
    }
}

double TimeDisplay::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    switch (adaptor.unitChoice()) {
    case 20:
        return shown / kKilo;
    case 22:
        return shown * kMega;
    default:
        return shown;
    }
}

int TimeDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    const int choice = adaptor.unitChoice();
    return choice == 20 || choice == 22 ? choice : 21;
}

void VelocityDisplay::setUnit(DisplayAdaptor &adaptor, const int &code)
{
    storeAcceptedUnit(adaptor, code, {4, 5, 10, 11, 21, 22}, "velocity");
}

double VelocityDisplay::toDisplay(const DisplayAdaptor &adaptor, const double &stored)
{
    switch (adaptor.unitCode()) {
    case 5:
        return stored * kMega;
    case 10:
        return stored * kInchesPerMillimetre;
    case 11:
        return stored * kInchesPerMillimetre * kMega;
    default:
        return stored;
    }
}

double VelocityDisplay::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    switch (adaptor.unitCode()) {
    case 4:
        return shown;
    case 5:
        return shown / kMega;
    case 10:
        return shown * kMillimetresPerInch;
    case 11:
        return shown * kMillimetresPerInch / kMega;
    default:
        return 0.0;
    }
}

int VelocityDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    ParamLocker locker;
    switch (adaptor.unitChoice()) {
    case 0:
    case 21:
        return isImperialDisplay() ? 10 : 4;
    case 22:
        return isImperialDisplay() ? 11 : 5;
    default:
        return adaptor.unitChoice();
    }
}

int VelocityDisplay::decimals(const DisplayAdaptor &adaptor)
{
    const int inner = adaptor.innerDecimals();
    switch (adaptor.unitCode()) {
    case 10:
        return inner + 1;
    case 11:
        return inner - 1;
    case 5:
        return inner - 2;
    default:
        return inner;
    }
}

void FrequencyDisplay::setUnit(DisplayAdaptor &adaptor, const int &code)
{
    storeAcceptedUnit(adaptor, code, {23, 24, 25}, "frequency");
}

double FrequencyDisplay::toDisplay(const DisplayAdaptor &adaptor, const double &stored)
{
    switch (adaptor.unitCode()) {
    case 23:
        return stored / kMega;
    case 24:
        return stored / kKilo;
    default:
        return stored;
    }
}

double FrequencyDisplay::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    switch (adaptor.unitCode()) {
    case 23:
        return shown * kMega;
    case 24:
        return shown * kKilo;
    default:
        return shown;
    }
}

int FrequencyDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    if (adaptor.unitChoice() != 0)
        return adaptor.unitChoice();
    // Compared as a double, so that an unbounded maximum (the largest double
    // or infinity) counts as the largest range rather than overflowing.
    const double range = std::fabs(std::trunc(adaptor.innerMaximum()));
    if (range >= 1500000.0)
        return 23;
    if (range >= 15000.0)
        return 24;
    return 25;
}

int FrequencyDisplay::decimals(const DisplayAdaptor &adaptor)
{
    const int inner = adaptor.innerDecimals();
    switch (adaptor.unitCode()) {
    case 23:
        return inner + 6;
    case 24:
        return inner + 3;
    default:
        return inner;
    }
}

void LevelDisplay::setUnit(DisplayAdaptor &adaptor, const int &code)
{
    storeAcceptedUnit(adaptor, code, {2, 8, 13, 26}, "level");
}

double LevelDisplay::toDisplay(const DisplayAdaptor &adaptor, const double &stored)
{
    switch (adaptor.unitCode()) {
    case 8:
        return stored * kInchesPerMillimetre;
    case 13:
        return kLevelDecibelScale * std::log10(kLevelLinearScale * stored);
    default:
        return stored;
    }
}

double LevelDisplay::fromDisplay(const DisplayAdaptor &adaptor, const double &shown)
{
    switch (adaptor.unitCode()) {
    case 8:
        return shown * kMillimetresPerInch;
    case 13:
        return std::pow(10.0, shown / kLevelDecibelScale) * kLevelLinearReference;
    default:
        return shown;
    }
}

int LevelDisplay::unitCode(const DisplayAdaptor &adaptor)
{
    switch (adaptor.unitChoice()) {
    case 0:
    case 26:
        return 26;
    case 13:
        return 13;
    default:
        return isImperialDisplay() ? 8 : 2;
    }
}

int LevelDisplay::decimals(const DisplayAdaptor &adaptor)
{
    const int inner = adaptor.innerDecimals();
    return adaptor.unitCode() == 8 ? inner + 1 : inner;
}

double LevelDisplay::singleStep(const DisplayAdaptor &adaptor)
{
    switch (adaptor.unitCode()) {
    case 2:
        return kLevelMillimetreStep;
    case 8:
        return kLevelInchStep;
    case 13:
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
