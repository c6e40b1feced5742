/*
 * Wires the beam count to the settings it depends on, then copies a bounded count and its bound
 * into the scan record. The constructor adds the sub-group and the dependencies on top of what the
 * base class built; fillScanRecord extends the base record and reads the leaves live on every
 * call.
 */
#include "config/scantypes/scantypeomegaparams.h"

#include "config/scan/inclusivecountleaf.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanrecord.h"
#include "config/scantypes/boundedcountleaf.h"

#include "param/catalogue/scansubgroupdelta.h"
#include "param/core/paramlocker.h"
#include "param/core/trigger.h"
#include "param/values/valueleaf.h"

#include <algorithm>
#include <limits>

ScanTypeOmegaParams::ScanTypeOmegaParams(KindTaggedNode *element)
    : TransformSettingsGroup(element)
{
    hmi::param::ParamLocker locker;
    m_subgroup = new ScanSubgroupDelta(element, QStringLiteral("omegaSubgroup"));
    // The last two inputs are looked up by name, so they must already be children of the element
    // here.
    for (hmi::param::Param *input : {static_cast<hmi::param::Param *>(secondaryBaseMember()),
                                     element->child(QStringLiteral("usableElementCountTx")),
                                     element->child(QStringLiteral("activatedElements"))}) {
        // An input the trigger already watches is skipped, so none is registered twice.
        if (!beamQty()->trigger()->watchedParams().contains(input))
            beamQty()->addDependency(input);
    }
}

// The members are the element's children and go with it.
ScanTypeOmegaParams::~ScanTypeOmegaParams() = default;

bool ScanTypeOmegaParams::fillScanRecord(ScanRecord &record)
{
    if (!TransformSettingsGroup::fillScanRecord(record))
        return false;
    InclusiveCountLeaf *bound = countBound();
    if (!bound->isValid())
        return false;
    // The minimum is taken in 64 bits before narrowing: 2147483648 is stored as 2147483647.
    record.boundingValue = [bound] {
        hmi::param::ParamLocker locker;
        // The record's field is 32-bit signed; the span may reach 2^31.
        return std::int32_t(std::min<qint64>(bound->value(), std::numeric_limits<std::int32_t>::max()));
    }();
    // The lock is held just for the read and released before the field is assigned.
    record.boundedCount = [this] {
        hmi::param::ParamLocker locker;
        return std::int32_t(boundedCount()->value());
    }();
    return true;
}
