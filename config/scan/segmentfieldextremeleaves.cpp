/*
 * Scans every segment of the beam table for one extreme value. The subclasses supply the field to
 * read and the direction of the comparison, and the loop is shared.
 */
#include "config/scan/segmentfieldextremeleaves.h"

#include "config/scan/probedependentarrayparam.h"

#include "param/core/paramlocker.h"

SegmentFieldExtremeLeaf::SegmentFieldExtremeLeaf(hmi::param::Param *parent, const QString &name,
                                                 ProbeDependentArrayParam *table)
    : ComputedSignedLengthLeaf(parent, name)
    , m_table(table)
{
    addDependency(table);
}

SegmentFieldExtremeLeaf::~SegmentFieldExtremeLeaf() = default;

bool SegmentFieldExtremeLeaf::recompute()
{
    hmi::param::ParamLocker locker;
    QString message;
    // An invalid table is turned away before it is brought up to date and its profile is read.
    if (!m_table->isValid(&message))
        return false;
    m_table->updateIfNeeded();
    const BeamProfile &profile = m_table->profile();
    // A scan without beams spans no depth: the last value stands.
    if (profile.isEmpty())
        return false;
    // Starting from a real segment instead of 0 keeps the minimum right for positive depths: 5, 3,
    // 8 gives 3, where a start of 0 would stay 0.
    double extreme = field(profile.first());
    for (const ProfileSegment &segment : profile) {
        const double value = field(segment);
        if (isBeyond(value, extreme))
            extreme = value;
    }
    setComputedValue(extreme);
    return true;
}

SegmentFieldMinimumLeaf::~SegmentFieldMinimumLeaf() = default;
SegmentFieldMaximumLeaf::~SegmentFieldMaximumLeaf() = default;
