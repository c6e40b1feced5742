/*
 * Turns a propagation mode into its path letters and those letters into one velocity per leg.
 * modePathCode() is the base of the rest: legVelocities() walks its letters, both makePathLegs()
 * wrap the result, and isDirectMode() counts them.
 */
#include "config/tfm/propagationpath.h"

#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <map>
#include <stdexcept>

namespace {

// The modes whose paths are longer than their labels tell.
constexpr int kPathFirstFixedMode = 13;
const char *const kPathFixedCodes[] = {"LLTTL", "LLTTLL", "LLLTTLL"};

} // namespace

std::string modePathCode(PropagationMode mode)
{
    const int value = mode.value();
    // Values 13 to 15 take the fixed codes by their distance from 13: 14 gives index 1, "LLTTLL",
    // whatever its label says.
    if (value >= kPathFirstFixedMode && value < kPathFirstFixedMode + 3)
        return kPathFixedCodes[value - kPathFirstFixedMode];
    const QString label = hmi::param::enumValueName<SeventeenWayChoiceC>(value);
    // The name of a value outside the enumeration is marked so.
    static const QRegularExpression refused(QStringLiteral("\\(BAD\\)"));
    if (label.contains(refused))
        throw std::invalid_argument(
            QCoreApplication::translate("PropagationPath", "%1 is not a propagation mode").arg(label).toStdString());
    return label.toLatin1().toStdString();
}

std::vector<double> legVelocities(PropagationMode mode, double longitudinal, double transverse)
{
    const std::map<char, double> velocities{{'L', longitudinal}, {'T', transverse}};
    std::vector<double> legs;
    // at() throws for a letter other than L or T instead of supplying a velocity.
    for (const char letter : modePathCode(mode))
        legs.push_back(velocities.at(letter));
    return legs;
}

PathLegs makePathLegs(PropagationMode mode, double longitudinal, double transverse)
{
    return PathLegs(legVelocities(mode, longitudinal, transverse));
}

PathLegs makePathLegs(PropagationMode mode, double longitudinal, double transverse, double wedge)
{
    return PathLegs(legVelocities(mode, longitudinal, transverse), wedge);
}

bool isDirectMode(PropagationMode mode)
{
    try {
        return modePathCode(mode).size() == 2;
    } catch (const std::invalid_argument &) {
        // A value outside the modes is answered as not direct, so callers need not catch.
        return false;
    }
}
