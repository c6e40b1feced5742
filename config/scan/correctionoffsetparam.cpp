/*
 * Sets its value back to zero when the last active correction of a scan goes off, except on a
 * plain scan. The gain, the correction switches and the scan kind all notify the same handler,
 * which compares the present state with the one remembered from the previous call.
 */
#include "config/scan/correctionoffsetparam.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scanmembergroup.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

namespace {

ScanMemberGroup *tcgOf(const ScanConfig &scan)
{
    // The cast gives null for a child of another type, so callers test the result before using it.
    return dynamic_cast<ScanMemberGroup *>(scan.element()->child(QStringLiteral("tcgGroup")));
}

ScanConfigMemberAlpha *dacOf(const ScanConfig &scan)
{
    return dynamic_cast<ScanConfigMemberAlpha *>(scan.element()->child(QStringLiteral("dacParams")));
}

ProcessingConfigGroup *dgsOf(const ScanConfig &scan)
{
    return dynamic_cast<ProcessingConfigGroup *>(scan.element()->child(QStringLiteral("dgsParams")));
}

} // namespace

CorrectionOffsetParam::CorrectionOffsetParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                             hmi::param::Param *gain)
    : FileBoundLeaf(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    watch(gain);
    if (ScanMemberGroup *tcg = tcgOf(*scan))
        watch(tcg->showPeaks());
    if (ScanConfigMemberAlpha *dac = dacOf(*scan))
        watch(dac->mainFlag());
    if (ProcessingConfigGroup *dgs = dgsOf(*scan))
        watch(dgs->mainFlag());
    watch(scan->scanKind());
    // Taken here so that a correction already on at construction is noticed when it first goes
    // off.
    m_correctionWasActive = correctionActive();
}

CorrectionOffsetParam::~CorrectionOffsetParam() = default;

bool CorrectionOffsetParam::correctionActive() const
{
    ScanMemberGroup *tcg = tcgOf(*m_scan);
    ScanConfigMemberAlpha *dac = dacOf(*m_scan);
    ProcessingConfigGroup *dgs = dgsOf(*m_scan);
    // One active correction is enough: switching off one of two leaves this true and resets
    // nothing.
    return (tcg && tcg->showPeaks()->value()) || (dac && dac->mainFlag()->value()) || (dgs && dgs->mainFlag()->value());
}

void CorrectionOffsetParam::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    // Only a correction that goes off resets it: reading a file tells of
    // every switch it reads, and must not lose the value read before them.
    const bool active = correctionActive();
    const bool wentOff = m_correctionWasActive && !active;
    m_correctionWasActive = active;
    // The remembered state is already updated, so a plain scan that skips the reset does not catch
    // up on it when its kind changes later. Unless setValue succeeds, the call ends in
    // notifyChanged().
    if (wentOff && m_scan->scanKind()->currentKind() != PlainScanKind && setValue(0.0))
        return;
    notifyChanged();
}
