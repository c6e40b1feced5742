#include "config/scan/probedependentarrayparam.h"

#include "config/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scankindparam.h"
#include "config/scanconfig.h"

#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"

ProbeDependentArrayParam::ProbeDependentArrayParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : ScanComputedNode(parent, name)
    , m_scan(scan)
{
}

ProbeDependentArrayParam::~ProbeDependentArrayParam()
{
    hmi::param::ParamLocker locker;
    for (hmi::param::ParamRef *ref :
         {static_cast<hmi::param::ParamRef *>(m_scan->probeNameTx()), static_cast<hmi::param::ParamRef *>(m_scan->probeNameRx())}) {
        hmi::param::unregisterPathWatch(ref, trigger());
        hmi::param::unregisterPathWatch(ref, this);
    }
}

const QList<QStringList> &ProbeDependentArrayParam::probePaths()
{
    // The element grid of the probe: its counts along both directions and
    // the pitch along the array.
    static const QList<QStringList> paths{{QStringLiteral("nbElementsDim1")},
                                          {QStringLiteral("nbElementsDim2")},
                                          {QStringLiteral("elementPitchDim1")}};
    return paths;
}

void ProbeDependentArrayParam::watchedParamChanged(hmi::param::Param *source)
{
    refreshKindDependentWatches();
    ScanComputedNode::watchedParamChanged(source);
}

void ProbeDependentArrayParam::refreshKindDependentWatches()
{
    hmi::param::ParamLocker locker;
    if (m_scan->scanKind()->currentKind() == 5) {
        // Found by name: the FMC structure builds them after the scan's own
        // members, so an invalidation while it is built finds some missing.
        for (const char *name : {"windowExtentInDepthOfTheRoi", "windowDepthStartInsideRoi",
                                 "windowExtentAcrossIndexAxis", "windowIndexStartInsideRoi",
                                 "referenceAmplitudeDistance"}) {
            if (hmi::param::Param *input = m_scan->element()->findChild(QString::fromLatin1(name)))
                addInputIfNotWatched(input);
        }
        if (!m_probeWatchesRegistered) {
            m_scan->registerPathWatchesOnProbeRefs(trigger(), probePaths());
            m_probeWatchesRegistered = true;
        }
    } else if (m_probeWatchesRegistered) {
        m_scan->unregisterPathWatchOnProbeRefs(trigger());
        m_probeWatchesRegistered = false;
    }
}
