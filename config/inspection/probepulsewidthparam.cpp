#include "config/inspection/probepulsewidthparam.h"

#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"

#include "param/core/paramlocker.h"

#include <algorithm>

namespace {

const QLatin1String kPulseWidthKey("pulseWidth");

} // namespace

ProbePulseWidthParam::ProbePulseWidthParam(hmi::param::Param *parent, const QString &name, ProbeList *probes,
                                           bool phasedArray)
    : InspectionProbePulseWidth(parent, name)
    , m_probes(probes)
    , m_phasedArray(phasedArray)
{
    hmi::param::ParamLocker locker;
    watch(probes);
    watchPulseWidths();
}

ProbePulseWidthParam::~ProbePulseWidthParam() = default;

bool ProbePulseWidthParam::isOfKind(const ProbeConfig &probe) const
{
    return probe.isConventional() != m_phasedArray;
}

void ProbePulseWidthParam::watchPulseWidths()
{
    if (!m_probes)
        return;
    for (hmi::param::Param *element : m_probes->children()) {
        auto *probe = dynamic_cast<ProbeConfig *>(element);
        if (!probe || !isOfKind(*probe))
            continue;
        // Watching a width twice changes nothing; a probe that leaves the
        // list takes its width and the watch with it.
        if (hmi::param::Param *width = probe->findChild(kPulseWidthKey))
            addDependency(width);
    }
}

void ProbePulseWidthParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source == m_probes)
        watchPulseWidths();
    invalidate();
}

bool ProbePulseWidthParam::recompute()
{
    double longest = 0.0;
    if (m_probes) {
        for (hmi::param::Param *element : m_probes->children()) {
            auto *probe = dynamic_cast<ProbeConfig *>(element);
            if (!probe || !isOfKind(*probe))
                continue;
            if (auto *width = dynamic_cast<hmi::param::DoubleValueLeafBravo *>(probe->findChild(kPulseWidthKey)))
                longest = std::max(longest, width->value());
        }
    }
    setComputedValue(longest);
    return true;
}
