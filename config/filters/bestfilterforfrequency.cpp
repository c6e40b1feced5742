#include "config/filters/bestfilterforfrequency.h"

#include "config/filters/filterband.h"

#include "support/fuzzycompare.h"

#include <cmath>

namespace {

// Larger than any distance of a real band, so that the first candidate wins.
constexpr double kBestFilterNoDistance = 1.0e300;
// Weight of the band edges against the centre in the distance.
constexpr double kBestFilterEdgeDivisor = 4.0;
// An upper edge this close (Hz) still holds the frequency.
constexpr double kBestFilterEdgeTolerance = 1.0;
// A band with both edges at 0 passes every frequency; it is only taken when
// no band of the hardware comes near.
constexpr double kBestFilterUnboundedEdge = 0.0;
constexpr double kBestFilterUnboundedDistance = 1.0e200;

double bestFilterBandDistance(FilterBand *band, double frequency)
{
    const double low = band->lowFrequency().value();
    const double high = band->highFrequency().value();
    if (low == kBestFilterUnboundedEdge && high == kBestFilterUnboundedEdge)
        return kBestFilterUnboundedDistance;
    return (std::abs(low - frequency) + std::abs(high - frequency)) / kBestFilterEdgeDivisor
        + std::abs(band->centreFrequency().value() - frequency);
}

} // namespace

namespace filterchoice {

const QString &noFilterName()
{
    static const QString name = QStringLiteral("None");
    return name;
}

const QString &automaticKeyword()
{
    static const QString keyword = QStringLiteral("Auto");
    return keyword;
}

} // namespace filterchoice

QString bestFilterForFrequency(double frequency, const QList<hmi::param::Param *> &filters)
{
    if (filters.isEmpty())
        return QString();
    QString best = filters.first()->objectName();
    double bestDistance = kBestFilterNoDistance;
    for (hmi::param::Param *node : filters) {
        auto *band = qobject_cast<FilterBand *>(node);
        if (!band || node->objectName() == filterchoice::noFilterName())
            continue;
        const double high = band->highFrequency().value();
        if (band->enabled().value() && band->lowFrequency().value() <= frequency
            && (high >= frequency || fuzzyEqual(high, frequency, kBestFilterEdgeTolerance)))
            return node->objectName();
        if (band->excluded().value() || !band->selectable().value())
            continue;
        const double distance = bestFilterBandDistance(band, frequency);
        if (distance < bestDistance) {
            best = node->objectName();
            bestDistance = distance;
        }
    }
    return best;
}
