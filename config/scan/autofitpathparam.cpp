/*
 * Computes the one-way sound path that a TFM scan needs and stores it as the range whenever a
 * watched input changes. The constructor looks up the sibling leaves by name and registers the
 * watches; watchedParamChanged() then asks isFitting(), takes fittedPath() and clamps the result
 * into the parameter's own limits. Leaves that cannot be read enter the arithmetic as NaN, and one
 * finiteness test before the store holds back a result that is not finite. Probe members are
 * watched through paths registered with the scan, which the destructor withdraws.
 */
#include "config/scan/autofitpathparam.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/part/quadgroups.h"
#include "config/probe/probeconfig.h"
#include "config/scan/probeparamref.h"
#include "config/tfm/propagationpath.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/findconfigroot.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;

// The range counts the path one way; the legs and the wedge give it there
// and back.
constexpr double kOneWay = 0.5;
// The sound crosses the wedge twice: to the part and back.
constexpr double kWedgeCrossings = 2.0;
// The heat-affected zone lies on both sides of the weld.
constexpr double kHeatAffectedSides = 2.0;

double numberOf(const Param *node)
{
    // A dynamic_cast of a null pointer gives null, so a missing node and a node that is no leaf
    // both end as NaN.
    const auto *leaf = dynamic_cast<const Leaf *>(node);
    return leaf ? leaf->variantValue().toDouble() : std::numeric_limits<double>::quiet_NaN();
}

double memberValue(const Param *parent, const char *name)
{
    return parent ? numberOf(parent->findChild(QString::fromLatin1(name))) : std::numeric_limits<double>::quiet_NaN();
}

// The wider of the weld's top and bottom, each its root gap and the widths
// of its two bevels there.
template <typename Weld>
double widestOpening(const Weld &weld)
{
    // With a gap of 2, top bevels of 5 and 5 and bottom bevels of 1 and 1, the top gives 12, the
    // bottom 4, and the result is 12.
    const double gap = numberOf(weld.rootGap());
    const double top =
        gap + numberOf(weld.bevel(BevelSide::TopLeft)->width()) + numberOf(weld.bevel(BevelSide::TopRight)->width());
    const double bottom = gap + numberOf(weld.bevel(BevelSide::BottomLeft)->width())
        + numberOf(weld.bevel(BevelSide::BottomRight)->width());
    return std::max(top, bottom);
}

// The width the part's first weld takes across the index axis; 0 without
// bevels.
double weldAllowance(const PartConfig &part)
{
    // A null weld fails both casts, so a part without a weld adds no width, just like a weld of
    // another type.
    const Param *weld = part.firstWeld();
    if (const auto *angled = dynamic_cast<const QuadGroupAlpha *>(weld))
        return widestOpening(*angled);
    if (const auto *shaped = dynamic_cast<const QuadGroupBeta *>(weld))
        return widestOpening(*shaped);
    return 0.0;
}

// The probe's wedge; null for a probe without one.
WedgeParams *wedgeOf(ProbeConfig *probe)
{
    // A wedge that cannot be fetched counts as none, so the fit goes on with the bare aperture
    // instead of failing.
    try {
        return probe ? probe->wedge() : nullptr;
    } catch (const HException &) {
        return nullptr;
    }
}

// Turns a reference that cannot be resolved into null: fittedPath() then gives NaN for the
// transmitter, but merely assumes no wedge for the receiver. The reference itself must not be
// null.
ProbeConfig *targetOf(ProbeParamRef *reference)
{
    try {
        return reference->target();
    } catch (const HException &) {
        return nullptr;
    }
}

} // namespace

// The lookups run once, so a sibling that does not exist yet stays null for the life of the
// object. Without the switch isFitting() is false; without one of the other three fittedPath() is
// NaN. Neither parent nor scan may be null.
AutoFitPathParam::AutoFitPathParam(Param *parent, const QString &name, ScanConfig *scan)
    : ScanBoundDoubleParam(parent, name)
    , m_scan(scan)
    , m_autoFit(dynamic_cast<Leaf *>(parent->findChild(QStringLiteral("autoFitAScan"))))
    , m_mode(dynamic_cast<Leaf *>(parent->findChild(QStringLiteral("fmcPropagationModes"))))
    , m_firstElement(dynamic_cast<Leaf *>(parent->findChild(QStringLiteral("firstActiveElementTx"))))
    , m_lastElement(dynamic_cast<Leaf *>(parent->findChild(QStringLiteral("lastActiveElementTx"))))
{
    hmi::param::ParamLocker locker;
    for (Param *input : {static_cast<Param *>(m_autoFit), static_cast<Param *>(m_mode)}) {
        if (input)
            watch(input);
    }
    PartConfig *part = scan->part();
    if (part)
        watch(part->thickness());
    // A failed search for the root costs only this one watch; the exception must not end the
    // construction.
    try {
        if (auto *root = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(parent))) {
            if (root->acquisitionDataFlag())
                watch(root->acquisitionDataFlag());
        }
    } catch (const HException &) {
    }
    for (Param *input : {static_cast<Param *>(m_firstElement), static_cast<Param *>(m_lastElement)}) {
        if (input)
            watch(input);
    }
    if (part) {
        for (const char *key : {"longWaveVelocity", "shearWaveVelocity", "haz"}) {
            if (Param *member = part->findChild(QString::fromLatin1(key)))
                watch(member);
        }
        if (Param *weld = part->firstWeld())
            watch(weld);
    }
    // Probe members are given as paths on the scan's probe references, not as pointers to nodes of
    // the present probes.
    scan->registerPathWatchesOnProbeRefs(this, probePaths());
}

AutoFitPathParam::~AutoFitPathParam()
{
    // The scan has known this object since the constructor, so the entry must go before the object
    // does, and the scan must still exist here.
    m_scan->unregisterPathWatchOnProbeRefs(this);
}

const QList<QStringList> &AutoFitPathParam::probePaths()
{
    // The first wedge's shape and velocity, the array, the position.
    static const QList<QStringList> paths = [] {
        // Built once, at the first call; the returned reference stays valid afterwards because the
        // list is static.
        QList<QStringList> list;
        for (const char *key : {"type", "height", "length", "cutAngle", "lwVelocity"})
            list.append({QStringLiteral("wedges"), QStringLiteral("#0"), QString::fromLatin1(key)});
        list.append({QStringLiteral("elementPitchDim1")});
        list.append({QStringLiteral("nbElementsDim1")});
        list.append({QStringLiteral("wedgePos"), QStringLiteral("indexOffset")});
        return list;
    }();
    return paths;
}

bool AutoFitPathParam::isFitting() const
{
    // watchedParamChanged() already holds a locker when it calls this method and fittedPath(), so
    // the lock must allow nesting in one thread.
    hmi::param::ParamLocker locker;
    return m_scan->isTfmScan() && !ScanConfig::holdsAcquisitionData(this) && m_autoFit
        && m_autoFit->variantValue().toBool();
}

double AutoFitPathParam::fittedPath() const
{
    hmi::param::ParamLocker locker;
    const double invalid = std::numeric_limits<double>::quiet_NaN();
    PartConfig *part = m_scan->part();
    ProbeConfig *transmitter = targetOf(m_scan->probeNameTx());
    if (!part || !transmitter || !m_mode || !m_firstElement || !m_lastElement)
        return invalid;
    WedgeParams *transmitWedge = wedgeOf(transmitter);
    WedgeParams *receiveWedge = wedgeOf(targetOf(m_scan->probeNameRx()));
    // The receiving wedge decides which geometry applies, while the dimensions used below are
    // those of the transmitting wedge. Without a receiving wedge both flags are false and no wedge
    // path is added.
    const bool angled = receiveWedge && receiveWedge->computedKindIsFirst();
    const bool straight = receiveWedge && receiveWedge->computedKindIsSecond();

    const double pitch = memberValue(transmitter, "elementPitchDim1");
    // Both ends count: elements 1 to 64 are 64 elements but 63 gaps, so a pitch of 0.5 gives an
    // extent of 31.5.
    const double elements = numberOf(m_lastElement) - numberOf(m_firstElement) + 1.0;
    double extent = (elements - 1.0) * pitch;
    if (angled && transmitWedge) {
        // The aperture is replaced here, not enlarged. The offset counts by its size whatever its
        // sign: offset -20, length 30, weld 12 and zone 5 give 20 + 30 + 12 + 10 = 72.
        const double offset = std::abs(memberValue(transmitter->wedgePosition(), "indexOffset"));
        extent = offset + numberOf(transmitWedge->length()) + weldAllowance(*part)
            + kHeatAffectedSides * memberValue(part, "haz");
    }
    const double thickness = numberOf(part->thickness());
    // An extent of 30 and a thickness of 40 give a diagonal of 50.
    const double diagonal = std::sqrt(extent * extent + thickness * thickness);

    const double longitudinal = memberValue(part, "longWaveVelocity");
    const double transverse = memberValue(part, "shearWaveVelocity");
    double legs = 0.0;
    // With a diagonal of 50 and velocities of 6000 and 3000, a longitudinal leg adds 50 and a
    // transverse one 100.
    try {
        // Each leg crosses the part at most along the diagonal; a slower leg
        // takes longer, as a longer longitudinal one would.
        for (const double velocity :
             legVelocities(PropagationMode(m_mode->variantValue().toInt()), longitudinal, transverse))
            legs += diagonal * longitudinal / velocity;
    } catch (const std::exception &) {
        // A mode without legs fits no path.
        legs = 0.0;
    }

    double wedge = 0.0;
    if (transmitWedge && (angled || straight)) {
        const double height = numberOf(transmitWedge->height());
        const double velocity = numberOf(transmitWedge->lwVelocity());
        // The cut angle lengthens the way through an angled wedge: height 10 at 60 degrees becomes
        // 10 / 0.5 = 20. With 6000 in the part and 2000 in the wedge, both crossings add 2 * 20 *
        // 3 = 120, of which the one-way factor leaves 60.
        const double slant = angled ? std::cos(qDegreesToRadians(numberOf(transmitWedge->cutAngle()))) : 1.0;
        wedge = kWedgeCrossings * (height / slant) * longitudinal / velocity;
    }
    return kOneWay * (legs + wedge);
}

void AutoFitPathParam::watchedParamChanged(Param *source)
{
    hmi::param::ParamLocker locker;
    if (isFitting()) {
        // The finiteness test has to come before std::clamp, which would hand a NaN through
        // unchanged. The clamp also relies on minimum() not lying above maximum().
        const double path = fittedPath();
        // An input that cannot be read leaves the range as it was.
        if (std::isfinite(path))
            setValue(std::clamp(path, minimum(), maximum()));
    }
    // The base class hears of every change, fitted or not, and only after the new range has been
    // stored.
    ScanBoundDoubleParam::watchedParamChanged(source);
}
