/*
 * Brings the node up to date in both queries; isValid() accepts regardless, refresh() reports
 * whether it is still dirty.
 */
#include "config/tfm/reportingcomputedparam.h"

#include "param/core/paramlocker.h"

bool ReportingComputedParam::isValid(QString *)
{
    updateIfNeeded();
    return true;
}

bool ReportingComputedParam::refresh()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return !isDirty();
}
