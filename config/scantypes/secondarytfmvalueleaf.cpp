/*
 * Holds a number that depends on how many elements fire at once, and falls back to 0 when a change
 * of that count disables it.
 */
#include "config/scantypes/secondarytfmvalueleaf.h"

#include "config/scan/scanconfig.h"

#include "param/core/paramlocker.h"

#include "param/values/owningfile.h"
#include <QScopedValueRollback>

#include "support/fuzzycompare.h"

SecondaryTfmValueLeaf::SecondaryTfmValueLeaf(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                             hmi::param::Leaf *elementCount)
    : PlainDoubleLeaf(parent, name, 0.0)
    , m_scan(scan)
    , m_elementCount(elementCount)
{
}

SecondaryTfmValueLeaf::~SecondaryTfmValueLeaf() = default;

// Decided by the count alone: neither the asking child nor the base class has a say.
bool SecondaryTfmValueLeaf::isEnabled(const hmi::param::Param *) const
{
    hmi::param::ParamLocker locker;
    return m_elementCount->integerValue() >= leastElementCount;
}

bool SecondaryTfmValueLeaf::isEditable() const
{
    hmi::param::ParamLocker locker;
    return isEnabled() && !isLockedByOtherTransaction() && !m_scan->sequenceImportedFlag()->value();
}

bool SecondaryTfmValueLeaf::setValue(const double &value)
{
    hmi::param::ParamLocker locker;
    if (fuzzyEqual(this->value(), value, tolerance))
        return false;
    hmi::param::markOwningFileModified(this);
    return PlainDoubleLeaf::setValue(value);
}

void SecondaryTfmValueLeaf::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (m_relaying)
        return;
    const QScopedValueRollback<bool> relaying(m_relaying, true);
    // If the count drops from 2 to 1 while the value is 5, the reset changes the value and the
    // method ends here. If the value is already 0, setValue returns false and the notification
    // below still tells observers of the new availability.
    if (source == m_elementCount && !isEnabled() && setValue(0.0))
        return;
    notifyChanged();
}
