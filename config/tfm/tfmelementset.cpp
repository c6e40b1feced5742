/*
 * Validates and compares the elements a TFM computation runs on. The two shorter constructors work
 * out a pair distance and delegate to the first, so its checks hold for them too. A
 * default-constructed set passes through no check: it is empty with distance 0.
 */
#include "config/tfm/tfmelementset.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

int tfmElementSetDistance(int elements, double fraction)
{
    // Rounds up, so 10 elements at 0.25 give 2.5 and then 3. At 1.25 the result is 13, more than
    // the count, and the constructor throws.
    return int(std::ceil(elements * fraction));
}

} // namespace

TfmElementSet::TfmElementSet(const QVector<TfmElement> &elements, const ActiveSet &active, int maximumPairDistance)
    : m_elements(elements)
    , m_active(active)
    , m_maximumPairDistance(maximumPairDistance)
{
    if (elements.isEmpty())
        throw std::invalid_argument(
            QCoreApplication::translate("TfmElementSet", "A TFM element set needs at least one element").toStdString());
    // Distance 0 is valid: an element then pairs only with itself.
    if (maximumPairDistance < 0 || maximumPairDistance > elements.size())
        throw std::invalid_argument(QCoreApplication::translate("TfmElementSet",
                                                                "The pair distance %1 does not "
                                                                "lie between 0 and the %2 elements")
                                        .arg(maximumPairDistance)
                                        .arg(elements.size())
                                        .toStdString());
}

TfmElementSet::TfmElementSet(const QVector<TfmElement> &elements, const ActiveSet &active)
    : TfmElementSet(elements, active, elements.size())
{
}

TfmElementSet::TfmElementSet(const QVector<TfmElement> &elements, const ActiveSet &active, double fraction)
    : TfmElementSet(elements, active, tfmElementSetDistance(elements.size(), fraction))
{
}

bool TfmElementSet::operator==(const TfmElementSet &other) const
{
    // Record by record: shared vectors would otherwise compare equal
    // unread, whatever their records hold.
    if (m_elements.size() != other.m_elements.size() || m_maximumPairDistance != other.m_maximumPairDistance
        || m_active != other.m_active)
        return false;
    // The sizes matched above, so i is valid in both vectors. A NaN coordinate makes a set unequal
    // even to itself.
    for (int i = 0; i < m_elements.size(); ++i) {
        if (m_elements.at(i) != other.m_elements.at(i))
            return false;
    }
    return true;
}

bool withinPairDistance(const TfmElementSet &set, int a, int b)
{
    // Compares places in the set, not ids, and includes the limit: at distance 2, index 5 pairs
    // with 3 to 7.
    return std::abs(a - b) <= set.maximumPairDistance();
}
