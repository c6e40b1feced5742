/*
 * Picks the name of the list item that suits a value, in at most two passes: first by range, then
 * by distance from the centre. The second pass runs only when no range matched, and its best
 * candidate is replaced only by a strictly nearer one. Nodes that are no AutoSelectItem are
 * skipped in both.
 */
#include "config/scan/autoselectitem.h"

#include "param/core/param.h"
#include "support/fuzzycompare.h"

#include <cmath>
#include <limits>

namespace {

// Item ranges are probe frequencies in Hz: a millihertz is no difference.
constexpr double kUpperBoundTolerance = 1e-3;
// The score of an item that suits any value: behind every bounded item.
constexpr double kUnboundedScore = std::numeric_limits<double>::max();

// Both ends must be open; an item open at one end only is scored by its centre.
bool isUnbounded(const AutoSelectItem &item)
{
    return item.lowerBound() <= std::numeric_limits<double>::lowest()
        && item.upperBound() >= std::numeric_limits<double>::max();
}

double scoreOf(const AutoSelectItem &item, double value)
{
    if (isUnbounded(item))
        return kUnboundedScore;
    const double distance = std::fabs(value - item.centre());
    // Comparisons with NaN are false, so a NaN score held as best could never be beaten.
    return std::isnan(distance) ? kUnboundedScore : distance;
}

} // namespace

AutoSelectItem::~AutoSelectItem() = default;
AutoSelectOwner::~AutoSelectOwner() = default;

QString chooseAutoSelectItem(const QList<hmi::param::Param *> &items, double value, const QString &marker)
{
    if (items.isEmpty())
        return QString();
    for (hmi::param::Param *node : items) {
        const auto *item = dynamic_cast<const AutoSelectItem *>(node);
        if (!item || node->objectName() == marker || !item->isEligible())
            continue;
        const double upper = item->upperBound();
        // Where ranges overlap, list order decides: for 4.5 MHz, an item for 1 to 5 MHz wins over
        // a later one for 4 to 10 MHz.
        if (item->lowerBound() <= value && (value <= upper || fuzzyEqual(value, upper, kUpperBoundTolerance)))
            return node->objectName();
    }
    const hmi::param::Param *best = nullptr;
    double bestScore = 0.0;
    for (hmi::param::Param *node : items) {
        const auto *item = dynamic_cast<const AutoSelectItem *>(node);
        if (!item || node->objectName() == marker || item->isExcluded() || !node->isEnabled())
            continue;
        const double score = scoreOf(*item, value);
        // Testing for no best yet lets even an unbounded item win when it is alone. For 4 MHz,
        // centres at 2 and 5 MHz score 2e6 and 1e6, so the second wins.
        if (!best || score < bestScore) {
            best = node;
            bestScore = score;
        }
    }
    return (best ? best : items.first())->objectName();
}
