#include "config/scan/elementcountparam.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanelementlimits.h"
#include "config/scan/scankindparam.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include <QCoreApplication>

#include <algorithm>

ElementCountParam::ElementCountParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                     hmi::param::Param *firstElement, hmi::param::Param *lastElement,
                                     bool isTransmitSide)
    : ComputedCountLeaf(parent, name)
    , m_scan(scan)
    , m_isTransmitSide(isTransmitSide)
{
    addDependency(firstElement);
    addDependency(lastElement);
    addDependency(scan->sequenceImportedFlag());
    hmi::param::ParamLocker locker;
    // Watched by the count itself: a change of the override always marks it,
    // even when a reaction to the same change has read the count already,
    // so that its limit is checked in that transaction.
    if (hmi::param::Param *manual = scan->element()->findChild(QStringLiteral("manualSampleCount")))
        watch(manual);
    for (hmi::param::Param *limit : {static_cast<hmi::param::Param *>(scan->elementLimitA()),
                                     static_cast<hmi::param::Param *>(scan->elementLimitB())}) {
        if (limit)
            watch(limit);
    }
}

ElementCountParam::~ElementCountParam() = default;

bool ElementCountParam::recompute()
{
    hmi::param::ParamLocker locker;
    if (const unsigned int fixed = m_scan->elementOverride()) {
        setComputedValue(fixed);
        return true;
    }
    const ScanElementLimits limits(*m_scan);
    hmi::param::ParamRef *probe =
        m_isTransmitSide ? static_cast<hmi::param::ParamRef *>(m_scan->probeNameTx()) : m_scan->probeNameRx();
    const unsigned int n = ScanElementLimits::probeElementCount(probe);
    const int kind = m_scan->scanKind()->currentKind();
    const bool imported = m_scan->sequenceImportedFlag()->value();
    if (kind == BeamScanKind && !imported)
        setComputedValue(std::min(n, limits.limitA()));
    else if (kind == SecondaryTfmScanKind || kind == ScanTypeOmegaKind)
        setComputedValue(std::min(n, limits.limitB()));
    else if (kind == TfmScanKind || kind == FmcScanKind || imported)
        setComputedValue(n);
    else
        setComputedValue(std::min(n, 1u));
    return true;
}

bool ElementCountParam::isValid(QString *message)
{
    hmi::param::ParamLocker locker;
    const unsigned int limitA = ScanElementLimits(*m_scan).limitA();
    // Without the override the rules never give kind 0 more than limit A;
    // reading the override keeps the count as lazy as it is.
    if (m_isTransmitSide && m_scan->isBeamScan() && !m_scan->sequenceImportedFlag()->value()
        && m_scan->elementOverride() > limitA) {
        if (message)
            message->append(
                QCoreApplication::translate("ElementCountParam",
                                            "The scan uses more than the %1 elements the instrument drives at once.")
                    .arg(limitA));
        return false;
    }
    // No configuration tells of a separate receiving side yet: the sides
    // never share a channel.
    if (m_scan->separateRxProbe()->value() && m_scan->beamRecords()->isValid(nullptr)
        && m_scan->beamRecordsHaveChannelConflict()) {
        if (message)
            message->append(QCoreApplication::translate("ElementCountParam",
                                                        "Two elements of a beam need the same instrument channel."));
        return false;
    }
    return ComputedCountLeaf::isValid(message);
}
