/*
 * Derives one end of the window from two input leaves and limits it on its own side, so that the
 * low end cannot fall below minimum() nor the high end rise above maximum().
 */
#include "config/extendedscan/tolerancewindowbound.h"

#include "param/core/xmlsnapshot.h"

#include <QDomElement>
#include <QVariant>

#include <algorithm>

ToleranceWindowBound::ToleranceWindowBound(hmi::param::Param *parent, const QString &name, End end, Input *centre,
                                           Input *halfWidth, double maximum)
    : ComputedLengthLeaf(parent, name)
    , m_end(end)
    , m_centre(centre)
    , m_halfWidth(halfWidth)
    , m_maximum(maximum)
{
    hmi::param::ParamLocker locker;
    addDependency(centre);
    addDependency(halfWidth);
}

ToleranceWindowBound::~ToleranceWindowBound() = default;

QDomElement ToleranceWindowBound::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    // This relies on the order of the modes: those up to and including XmlIdentity get a null
    // element.
    if (snapshot.mode() <= hmi::param::XmlIdentity)
        return QDomElement();
    return ComputedLengthLeaf::writeXml(snapshot);
}

bool ToleranceWindowBound::recompute()
{
    if (!m_centre->isValid(nullptr) || !m_halfWidth->isValid(nullptr))
        return false;
    const double centre = m_centre->variantValue().toDouble();
    const double halfWidth = m_halfWidth->variantValue().toDouble();
    // With centre 2, half width 5 and maximum 6, the high end is 6 instead of 7.
    if (m_end == End::Low)
        setComputedValue(std::max(minimum(), centre - halfWidth));
    else
        setComputedValue(std::min(maximum(), centre + halfWidth));
    return true;
}
