/*
 * Judges whether scans that have their kind variant switched on have a geometry that suits it.
 * geometryOf gathers the facts of one scan into a ScanGeometry; recompute and scanMessages apply
 * the rules to them, the first for the overall result, the second to word what is wrong with one
 * scan. The rules are written out in both methods, so a change to one must be made in the other.
 * watchElementMembers has to follow the nodes geometryOf reads from the scans, or the result would
 * miss their changes.
 */
#include "document/checks/scangeometrycheck.h"

#include "document/checks/configcheckinputs.h"

#include "config/configroot.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"
#include "param/enums/wavemode.h"

#include "support/fuzzycompare.h"

namespace {

const char kScanGeometryContext[] = "ScanGeometryCheck";
const char kElementCountKey[] = "usableElementCountTx";

// What the rules read of one scan.
struct ScanGeometry
{
    // While this is false no rule applies to the scan, whatever the other members say.
    bool optionSet = false;
    bool offsetRule = false;   // kind 1
    bool offsetSet = false;    // the wedge delay reference is not 0
    bool focusTooNear = false; // several elements focus inside the part
    bool shearWedge = false;
};

bool hasShearWedge(ProbeConfig *probe)
{
    // A null probe counts as one without a shear wedge, so a reference that yields no probe fails
    // nothing.
    return probe && configcheckinputs::wedgeWaveKind(*probe) == ShearWaveMode;
}

ScanGeometry geometryOf(KindTaggedNode *scan, double thickness)
{
    ScanGeometry geometry;
    ScanConfig *parameters = scan ? scan->scanParameters() : nullptr;
    // The defaults leave optionSet false, so a missing scan or one without parameters passes and
    // gets no message.
    if (!parameters)
        return geometry;
    geometry.optionSet = parameters->kindVariantFlag()->value();
    geometry.offsetRule = scan->scanKind() == SecondaryTfmScanKind;
    // Parameters of another type keep offsetSet and focusTooNear false, so the two rules of kind 1
    // cannot fail them.
    if (auto *extended = dynamic_cast<ExtendedScanConfig *>(parameters)) {
        geometry.offsetSet = !fuzzyEqual(extended->wedgeDelayReference()->value(), 0.0, configcheckinputs::kTolerance);
        const int elements = int(configcheckinputs::leafValue(configcheckinputs::member(scan, kElementCountKey)));
        // A count of 0 or 1 is exempt from the focus rule. With 16 elements and a thickness of 20,
        // a focal distance of 15 is too near, while one of exactly 20 is accepted.
        geometry.focusTooNear = elements != 0 && elements != 1 && thickness > extended->focalDistance()->value();
    }
    // Either side is enough: a shear wedge on the receiving or on the transmitting probe sets the
    // flag.
    geometry.shearWedge = hasShearWedge(configcheckinputs::referencedProbe(parameters->probeNameRx()))
        || hasShearWedge(configcheckinputs::referencedProbe(parameters->probeNameTx()));
    return geometry;
}

} // namespace

ScanGeometryCheck::ScanGeometryCheck(hmi::param::Param *parent, const QString &name)
    : ConfigCheck(parent, name)
{
    hmi::param::ParamLocker locker;
    watchList(config()->scans());
    // The thickness belongs to the part and not to a scan, so it is watched once here and not with
    // the members of the scans.
    watchNode(config()->part()->thickness());
}

ScanGeometryCheck::~ScanGeometryCheck() = default;

QString ScanGeometryCheck::label()
{
    return checkText(kScanGeometryContext, "Scan geometry");
}

void ScanGeometryCheck::watchElementMembers(hmi::param::Param *)
{
    for (KindTaggedNode *scan : configcheckinputs::scans(*config())) {
        ScanConfig *parameters = scan->scanParameters();
        if (!parameters)
            continue;
        watchNode(parameters->scanKind());
        watchNode(parameters->kindVariantFlag());
        watchNode(configcheckinputs::member(scan, kElementCountKey));
        watchNode(parameters->probeNameTx());
        watchNode(parameters->probeNameRx());
        // Watched under the same type test as in geometryOf, since other parameters have neither
        // of these leaves.
        if (auto *extended = dynamic_cast<ExtendedScanConfig *>(parameters)) {
            watchNode(extended->wedgeDelayReference());
            watchNode(extended->focalDistance());
        }
        for (hmi::param::Param *reference : {static_cast<hmi::param::Param *>(parameters->probeNameTx()),
                                             static_cast<hmi::param::Param *>(parameters->probeNameRx())}) {
            ProbeConfig *probe = configcheckinputs::referencedProbe(reference);
            if (!probe)
                continue;
            // The list is watched beside the wave mode because a replaced wedge comes with a wave
            // mode node of its own.
            watchNode(probe->wedgeList());
            if (WedgeParams *wedge = configcheckinputs::wedgeOf(*probe))
                watchNode(wedge->waveMode());
        }
    }
}

bool ScanGeometryCheck::recompute()
{
    const double thickness = config()->part()->thickness()->value();
    bool passes = true;
    for (KindTaggedNode *scan : configcheckinputs::scans(*config())) {
        const ScanGeometry geometry = geometryOf(scan, thickness);
        if (!geometry.optionSet)
            continue;
        // The offset and focus rules bind kind 1 alone, the shear rule binds a scan of whatever
        // kind. A scan of kind 1 with a reference of 0 and a focus beyond the part therefore still
        // fails on a shear wedge.
        if ((geometry.offsetRule && (geometry.offsetSet || geometry.focusTooNear)) || geometry.shearWedge) {
            passes = false;
            break;
        }
    }
    setComputedValue(passes);
    return true;
}

QStringList ScanGeometryCheck::generalMessages()
{
    if (value())
        return {};
    // Speaks of the file as a whole; scanMessages tells which rule a given scan breaks.
    return {checkText(kScanGeometryContext, "The geometry of a scan does not suit its kind variant.")};
}

QStringList ScanGeometryCheck::scanMessages(const QString &scanName)
{
    hmi::param::ParamLocker locker;
    if (scanName.isEmpty())
        return {};
    // Judged afresh from the nodes, so the answer is about this scan even when another one made
    // the check fail. An unknown name reaches geometryOf as null.
    const ScanGeometry geometry =
        geometryOf(dynamic_cast<KindTaggedNode *>(scanNamed(scanName)), config()->part()->thickness()->value());
    QStringList messages;
    if (!geometry.optionSet)
        return messages;
    // A scan that breaks both rules of kind 1 gets the offset text alone. The shear text below is
    // independent of them, so a scan has two messages at most.
    if (geometry.offsetRule && geometry.offsetSet)
        messages << checkText(kScanGeometryContext, "The kind variant needs a wedge delay reference of 0.");
    else if (geometry.offsetRule && geometry.focusTooNear)
        messages << checkText(kScanGeometryContext, "The focal distance lies inside the part's thickness.");
    if (geometry.shearWedge)
        messages << checkText(kScanGeometryContext, "The kind variant cannot be used with a shear-wave wedge.");
    return messages;
}
