/*
 * Lists where each beam of a scan meets the part's walls along its sound path. compute() takes the
 * beam angles from the beam records, has wallLegPath() turn each into the length of one leg, and
 * skipsOfLeg() lays multiples of that length up to the axis end. The constructor registers as
 * inputs the params that compute() reads.
 */
#include "config/scan/skippositionlists.h"

#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/part/partlengthleaves.h"
#include "config/scan/beamrecordprofile.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/scanconfig.h"

#include "param/core/paramlocker.h"

#include "support/walllegpath.h"

#include <cmath>

SkipPositionLists::SkipPositionLists(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : ScanComputedNode(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    addInput(scan->beamRecords());
    addInput(scan->startPath());
    addInput(scan->rangePath());
    if (PartConfig *part = scan->part()) {
        addInput(part->partGeometry());
        addInput(part->thickness());
        addInput(part->radius());
    }
}

SkipPositionLists::~SkipPositionLists() = default;

bool SkipPositionLists::isValid(QString *)
{
    return true;
}

QVector<double> SkipPositionLists::skipsOfLeg(double leg, double axisEnd)
{
    QVector<double> skips;
    // Multiples of a zero or negative leg would never pass the axis end and would fill the list to
    // its cap.
    if (!std::isfinite(leg) || leg <= 0.0)
        return skips;
    // Multiplying avoids the rounding that repeated adding collects. A leg of 10 and an axis end
    // of 35 give 10, 20 and 30.
    for (int k = 1; k <= maxSkipsPerBeam && double(k) * leg <= axisEnd; ++k)
        skips.append(double(k) * leg);
    return skips;
}

bool SkipPositionLists::compute()
{
    hmi::param::ParamLocker locker;
    m_lists.clear();
    PartConfig *part = m_scan->part();
    auto *table = dynamic_cast<BeamRecordTable *>(m_scan->beamRecords());
    if (!part || !table)
        return true;
    const QVector<ProfileOrigin> beams = beamProfileOrigins(table->profileRecords());
    // Sized before the next return, so lists() has one entry per beam even when they stay empty.
    m_lists.resize(beams.size());
    // The wall geometry knows a curved wall only from outside.
    if (isSecondCurvedPartGeometry(*part->partGeometry()))
        return true;
    const bool curved = isCurvedPartGeometry(*part->partGeometry());
    const double thickness = part->thickness()->value();
    part->radius()->updateIfNeeded();
    const double radius = part->radius()->value();
    const double axisEnd = m_scan->startPath()->value() + m_scan->rangePath()->variantValue().toDouble();
    for (int i = 0; i < beams.size(); ++i)
        m_lists[i] = skipsOfLeg(wallLegPath(curved, thickness, radius, beams.at(i).angle), axisEnd);
    return true;
}
