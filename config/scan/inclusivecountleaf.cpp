/*
 * Counts the whole numbers between two integer members, follows changes of either, and words the
 * reason when the pair gives no count.
 */
#include "config/scan/inclusivecountleaf.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>

InclusiveCountLeaf::InclusiveCountLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *lower,
                                       hmi::param::Param *upper)
    : ComputedCountLeaf(parent, name)
    , m_lower(lower)
    , m_upper(upper)
{
    hmi::param::ParamLocker locker;
    addDependency(lower);
    addDependency(upper);
}

InclusiveCountLeaf::~InclusiveCountLeaf() = default;

bool InclusiveCountLeaf::recompute()
{
    hmi::param::ParamLocker locker;
    const qint64 lower = m_lower->variantValue().toLongLong();
    const qint64 upper = m_upper->variantValue().toLongLong();
    const qint64 count = upper + 1 - lower;
    // From 3 to 7 gives 5. From 5 to 4 gives 0, which is a valid empty range, while 5 to 3 gives
    // -1 and fails. A lower end below 0 fails whatever the upper end is.
    if (lower < 0 || count < 0) {
        setComputedValue(0);
        return false;
    }
    setComputedValue(static_cast<unsigned int>(count));
    return true;
}

bool InclusiveCountLeaf::isValid(QString *message)
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    // A successful computation leaves the leaf clean, so one still dirty after the update has had
    // its pair refused by recompute.
    if (!isDirty())
        return ComputedCountLeaf::isValid(message);
    if (message) {
        message->append(QCoreApplication::translate("InclusiveCountLeaf", "%1: %2 (%3) and %4 (%5) give no count.")
                            .arg(path(), m_lower->objectName(), m_lower->variantValue().toString(),
                                 m_upper->objectName(), m_upper->variantValue().toString()));
    }
    return false;
}
