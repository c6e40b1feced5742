/*
 * Makes sure that no two probes, conventional ones aside, claim the same element numbers.
 * recompute turns the probes into ranges and compares them pair by pair until two overlap.
 * generalMessages then reports from the stored result, without telling which probes clash.
 */
#include "document/checks/probeelementrangecheck.h"

#include "document/checks/configcheckinputs.h"
#include "document/filenode.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"

#include "param/core/paramlocker.h"

namespace {

const char kProbeElementRangeContext[] = "ProbeElementRangeCheck";

// Both ends are inclusive: 1 to 64 and 65 to 128 do not overlap, while 1 to 64 and 33 to 96 share
// 33 to 64.
struct ElementRange
{
    qint64 first;
    qint64 last;
    // Also a range that lies wholly inside the other shares its elements.
    bool overlaps(const ElementRange &other) const { return other.first <= last && first <= other.last; }
};

ElementRange rangeOf(const ProbeConfig &probe)
{
    const qint64 first = probe.firstElement();
    // The minus 1 makes the end inclusive: first element 65 with 64 elements gives 65 to 128. The
    // sum is taken in 64 bits so that it does not overflow an int.
    return {first, first + qint64(probe.elementTotal()) - 1};
}

} // namespace

ProbeElementRangeCheck::ProbeElementRangeCheck(hmi::param::Param *parent, const QString &name)
    : ConfigCheck(parent, name)
{
    hmi::param::ParamLocker locker;
    watchNode(config()->acquisitionDataFlag());
    if (!file()->hasAcquisitionData())
        watchList(config()->probes());
}

ProbeElementRangeCheck::~ProbeElementRangeCheck() = default;

QString ProbeElementRangeCheck::label()
{
    return checkText(kProbeElementRangeContext, "Probe element ranges");
}

void ProbeElementRangeCheck::watchElementMembers(hmi::param::Param *)
{
    for (ProbeConfig *probe : configcheckinputs::probes(*config())) {
        watchNode(configcheckinputs::member(probe, "firstElement"));
        watchNode(configcheckinputs::member(probe, "nbElements"));
    }
}

bool ProbeElementRangeCheck::recompute()
{
    if (file()->hasAcquisitionData()) {
        setComputedValue(true);
        return true;
    }
    QList<ElementRange> ranges;
    for (ProbeConfig *probe : configcheckinputs::probes(*config())) {
        // Conventional probes stay out of the comparison, so their numbers may coincide with those
        // of other probes.
        if (!probe->isConventional())
            ranges.append(rangeOf(*probe));
    }
    bool passes = true;
    for (int j = 0; j < ranges.size() && passes; ++j) {
        // Starting after j keeps a range from being compared with itself and meets a pair once.
        // The break leaves just this loop; the test of passes in the outer condition ends the
        // other.
        for (int i = j + 1; i < ranges.size(); ++i) {
            if (ranges[i].overlaps(ranges[j])) {
                passes = false;
                break;
            }
        }
    }
    setComputedValue(passes);
    return true;
}

QStringList ProbeElementRangeCheck::generalMessages()
{
    if (value())
        return {};
    return {checkText(kProbeElementRangeContext,
                      "The element ranges of two phased-array probes overlap on the connector.")};
}
