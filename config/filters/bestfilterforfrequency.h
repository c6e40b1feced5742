#pragma once

#include <QList>
#include <QString>

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

namespace filterchoice {

// The name of the filter that leaves the signal as it is; never chosen by
// frequency.
const QString &noFilterName();
// The value of a filter selection that follows the probe's frequency.
const QString &automaticKeyword();

} // namespace filterchoice

// The filter of the list that suits a probe of that frequency (Hz): the
// first enabled filter whose band holds it; otherwise the selectable filter
// nearest to it, the earlier of equally near ones; otherwise the first
// filter's name. Nodes that are no FilterBand are passed over; an empty list
// gives the null text. The caller holds the lock.
QString bestFilterForFrequency(double frequency, const QList<hmi::param::Param *> &filters);
