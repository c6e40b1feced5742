/*
 * Checks a count against its fixed limits and the bound's present value, and checks it again
 * whenever the bound changes.
 */
#include "config/scantypes/boundedcountleaf.h"

#include "param/core/paramlocker.h"

#include <QVariant>

#include <algorithm>

QUILLON_CATALOGUE_CLASS_DEFINITION(BoundedCountValue, , )

BoundedCountLeaf::BoundedCountLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *bound)
    : FileMarkingLeaf(parent, name, 1)
    , m_bound(bound)
{
    hmi::param::ParamLocker locker;
    if (m_bound)
        watch(m_bound);
}

BoundedCountLeaf::~BoundedCountLeaf() = default;

bool BoundedCountLeaf::accept(const int &value) const
{
    hmi::param::ParamLocker locker;
    if (!withinLimits(value))
        return false;
    if (!m_bound)
        return true;
    // A bound of 0, or one that does not convert to a number, is raised to the minimum of 1, so a
    // count of 1 still passes.
    const qlonglong bound = std::max<qlonglong>(m_bound->variantValue().toLongLong(), minimum());
    return value <= bound;
}

void BoundedCountLeaf::watchedParamChanged(hmi::param::Param *source)
{
    Q_UNUSED(source)
    hmi::param::ParamLocker locker;
    // Falls back to the default, not to the new bound: a count of 16 under a bound cut to 8
    // becomes 1.
    if (!accept(value()))
        setValue(defaultValue());
    notifyChanged();
}
