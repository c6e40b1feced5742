/*
 * Counts the beams of a scan on demand and keeps the watched inputs in step with the kind of scan.
 * The kind and the device properties are watched directly, the remaining inputs through the
 * trigger. A change only marks the count dirty; recompute() does the counting later.
 */
#include "config/scan/beamcountparam.h"

#include "config/scan/beamrecordtable.h"
#include "config/scan/scandeviceproperties.h"
#include "config/scan/scankindparam.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

BeamCountParam::BeamCountParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                               hmi::param::Param *records, hmi::param::Param *usableElementCountTx,
                               hmi::param::Param *activatedElements)
    : FocalLawCount(parent, name)
    , m_scan(scan)
    , m_records(records)
    , m_usableElementCountTx(usableElementCountTx)
    , m_activatedElements(activatedElements)
{
    hmi::param::ParamLocker locker;
    // Watched by the count itself, so that a change of the kind is told
    // apart from the other inputs.
    watch(scan->scanKind());
    // The maximum follows the instrument's beam limit.
    if (hmi::param::Param *properties = scan->deviceProperties())
        watch(properties);
    refreshInputs();
}

BeamCountParam::~BeamCountParam() = default;

bool BeamCountParam::recompute()
{
    hmi::param::ParamLocker locker;
    if (m_scan->isPlainOrTofdScan()) {
        setComputedValue(1);
    } else if (auto *table = dynamic_cast<BeamRecordTable *>(m_records)) {
        // The table may lag behind its inputs, so it is brought up to date before its records are
        // counted.
        table->updateIfNeeded();
        setComputedValue(table->records().size());
    } else {
        setComputedValue(m_records->children().size());
    }
    return true;
}

int BeamCountParam::maximum() const
{
    hmi::param::ParamLocker locker;
    // These kinds use the fixed limit and do not ask the instrument.
    if (m_scan->isTfmScan() || m_scan->isFmcScan())
        return kMatrixBeamLimit;
    return static_cast<int>(
        ScanDeviceProperties(m_scan->element()).unsignedValue(QStringLiteral("beamLimit"), kDefaultBeamLimit));
}

void BeamCountParam::refreshInputs()
{
    hmi::param::ParamLocker locker;
    // One snapshot is enough, since a call adds each input at most once. Inputs are only ever
    // added: after a change from beam to TFM the records stay watched.
    const QSet<hmi::param::Param *> inputs = trigger()->watchedParams();
    auto addOnce = [this, &inputs](hmi::param::Param *input) {
        if (!inputs.contains(input))
            trigger()->watch(input);
    };
    const int kind = m_scan->scanKind()->currentKind();
    if (kind == BeamScanKind) {
        addOnce(m_records);
    } else if (kind == TfmScanKind) {
        addOnce(m_usableElementCountTx);
        addOnce(m_activatedElements);
    }
}

void BeamCountParam::watchedParamChanged(hmi::param::Param *source)
{
    // The new kind's inputs are put under watch before the count turns dirty, so the next recount
    // already has them.
    if (source == m_scan->scanKind())
        refreshInputs();
    invalidate();
}
