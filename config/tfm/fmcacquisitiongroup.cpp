/*
 * Turns the receiving probe's geometry, the scan's transmit range and the aperture choice into one
 * TfmElementSet. The constructor registers the scan members as inputs and watches probe paths on
 * both references, so that a change leads to a new computation. compute builds the records, the
 * active mask and the pair distance, and replaces the stored set only when all of it is accepted;
 * otherwise it leaves an error text. elementSet updates before returning, whereas the inline
 * getters read the set as it stands.
 */
#include "config/tfm/fmcacquisitiongroup.h"

#include "config/probe/elementgeometrynode.h"
#include "config/probe/elementstatenode.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/tfm/tfmsurroundings.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/enums/receptionaperture.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

namespace {

const char *const kAcquisitionContext = "FmcAcquisitionGroup";

// Codes from 1 index the table through code - 1, so code 1 gives 0.25 and code 4 gives 0.875. The
// transmitter-only code must be handled before calling.
double acquisitionFraction(int code)
{
    return code <= SevenEighthsAperture ? FmcAcquisitionGroup::apertureFractions[code - 1]
                                        : FmcAcquisitionGroup::widestApertureFraction;
}

// The element's record in the plane of the array: the middle of its face,
// z growing into the part; in a wedge the face lies above the wedge's
// contact face, whose coordinates grow upwards.
TfmElement acquisitionElement(const hmi::param::RayPathElementEntry &entry, bool inWedge, int index)
{
    // With a wedge, face ends at y 10 and 14 give a middle at z -12 and a second end at z -14.
    // Without one, z is 0 for both.
    const double sign = inWedge ? -1.0 : 1.0;
    const double firstZ = inWedge ? entry.first.y() : 0.0;
    const double secondZ = inWedge ? entry.second.y() : 0.0;
    TfmElement element;
    element.position = QPointF(0.5 * (entry.first.x() + entry.second.x()), sign * 0.5 * (firstZ + secondZ));
    element.second = QPointF(entry.second.x(), sign * secondZ);
    element.id = entry.elementId;
    element.index = index;
    return element;
}

} // namespace

constexpr double FmcAcquisitionGroup::apertureFractions[4];

FmcAcquisitionGroup::FmcAcquisitionGroup(hmi::param::Param *parent, const QString &name, ScanConfig *owner,
                                         hmi::param::Leaf *aperture)
    : ReportingComputedParam(parent, name)
    , m_owner(owner)
    , m_aperture(aperture)
    , m_transmitter(owner->probeNameTx())
    , m_receiver(owner->probeNameRx())
{
    hmi::param::ParamLocker locker;
    // These members belong to the scan itself and are registered directly; what lies below the
    // probe references is watched by path further down.
    addInput(owner->scanKind());
    addInput(owner->probeNameRx());
    addInput(owner->probeNameTx());
    addInput(aperture);
    for (const char *key :
         {"firstActiveElementTx", "lastActiveElementTx", "firstActiveElementRx", "lastActiveElementRx"})
        addInput(tfmsurroundings::scanMember(owner, key));
    owner->registerPathWatchesOnProbeRefs(this, wedgePaths());
    owner->registerPathWatchesOnProbeRefs(this, elementPaths());
}

// The scan's members, the references among them, may already be gone.
FmcAcquisitionGroup::~FmcAcquisitionGroup()
{
    hmi::param::ParamLocker locker;
    for (hmi::param::ParamRef *reference : {m_transmitter.data(), m_receiver.data()}) {
        if (reference)
            hmi::param::unregisterPathWatch(reference, this);
    }
}

const QList<QStringList> &FmcAcquisitionGroup::wedgePaths()
{
    // Built once, on the first call; later calls return the same list.
    static const QList<QStringList> paths = [] {
        QList<QStringList> list;
        for (const char *member : {"type", "lwVelocity", "cutAngle", "height", "backHeight", "length", "width",
                                   "roofAngle", "probeBackDistance", "probeSideDistance"})
            list.append({QStringLiteral("wedges"), QStringLiteral("#0"), QLatin1String(member)});
        // The list itself is watched besides the members of its entry, so that the wedge as a
        // whole is covered too.
        list.append({QStringLiteral("wedges")});
        return list;
    }();
    return paths;
}

const QList<QStringList> &FmcAcquisitionGroup::elementPaths()
{
    static const QList<QStringList> paths = [] {
        QList<QStringList> list;
        // The element states too: the set copies them.
        for (const char *member :
             {"elementOffsetDim1", "elementPitchDim1", "frequency", "nbElementsDim1", "elementLayout",
              "elementSizeDim1", "nbElements", "wedgePos", "nbElementsDim2", "elementStates"})
            list.append({QLatin1String(member)});
        return list;
    }();
    return paths;
}

bool FmcAcquisitionGroup::compute()
{
    // A TFM scan pairs every element, whatever its aperture member holds.
    const int code = m_owner->isTfmScan() ? int(AllElementsAperture) : m_aperture->integerValue();
    ProbeConfig *probe = tfmsurroundings::receivingProbe(m_owner);
    if (!probe) {
        m_errorText =
            QCoreApplication::translate(kAcquisitionContext, "%1: the scan has no receiving probe").arg(path());
        return false;
    }
    // The same answer selects the workspace and the sign of z in acquisitionElement; the two must
    // agree, or the elements land on the wrong side of the face.
    const bool inWedge = probe->hasWedge();
    const hmi::param::RayPathWorkspace &workspace =
        inWedge ? probe->elementGeometry()->wedgeElements() : probe->elementGeometry()->probeElements();
    // The range is the transmit one although the geometry comes from the receiving probe, hence
    // the check against that probe's element count.
    const int first = int(tfmsurroundings::scanValue(m_owner, "firstActiveElementTx", 0.0));
    const int last = int(tfmsurroundings::scanValue(m_owner, "lastActiveElementTx", -1.0));
    // An empty range, first 0 and last -1, passes this test and yields no records; it is the
    // element set that refuses it.
    if (first < 0 || last >= workspace.elementCount()) {
        m_errorText = QCoreApplication::translate(kAcquisitionContext,
                                                  "%1: the elements %2 to %3 are not all on "
                                                  "the receiving probe's %4")
                          .arg(path())
                          .arg(first)
                          .arg(last)
                          .arg(workspace.elementCount());
        return false;
    }
    QVector<TfmElement> records;
    // The bound at 0 keeps a reversed range from asking for a negative size.
    records.reserve(std::max(0, last - first + 1));
    // The index counts from the start of the range while the id stays the entry's own: elements 16
    // to 31 get indices 0 to 15.
    for (int i = first; i <= last; ++i)
        records.append(acquisitionElement(workspace.entries.at(i), inWedge, i - first));
    TfmElementSet::ActiveSet mask;
    // The mask is indexed by position on the probe, not within the range, so it covers the full
    // capacity of the set.
    for (int position = 0; position < TfmElementSet::maximumElements; ++position)
        mask.set(std::size_t(position), probe->elementStates()->elementOn(position));
    try {
        // Rounded up, so a small range keeps a usable distance: 10 elements at 0.25 give 3, at 1.0
        // they give 10. Transmitter-only gives 0, an element paired with itself.
        const int aperture =
            code == TransmitterOnlyAperture ? 0 : int(std::ceil(records.size() * acquisitionFraction(code)));
        // The new set is constructed before it is assigned, so a refusal by the constructor leaves
        // the previous one in m_set.
        m_set = TfmElementSet(records, mask, aperture);
    } catch (const std::invalid_argument &refused) {
        m_errorText = QCoreApplication::translate(kAcquisitionContext, "%1: %2")
                          .arg(path(), QString::fromStdString(refused.what()));
        return false;
    }
    return true;
}

TfmElementSet FmcAcquisitionGroup::elementSet()
{
    hmi::param::ParamLocker locker;
    // Under the same lock as the copy, so the returned set matches the inputs just checked.
    updateIfNeeded();
    return m_set;
}
