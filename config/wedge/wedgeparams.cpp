/*
 * Keeps a wedge as one node whose leaves hold, limit and derive its geometry. The constructor
 * builds the leaves, then links them: dependencies and inputs feed computed leaves and frames,
 * while watches report a change to a leaf that reacts to it. In a wedge that follows a probe,
 * writing the exit point offset resizes the wedge, and the cut and refracted angles set each other
 * by Snell's law. The flags m_reading and m_updating keep such writes from setting off further
 * ones. A probe or part that is absent shows up as an HException, which the code answers with a
 * fallback.
 */
#include "config/wedge/wedgeparams.h"

#include "config/probe/elementgeometrynode.h"
#include "config/registeredtypes.h"
#include "config/wedge/snellangles.h"
#include "config/wedge/wedgesurroundings.h"
#include "config/wedge/wedgevariantbeta.h"
#include "config/wedge/wedgexmlupgrade.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/enums/contactsurface.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/partgeometry.h"
#include "param/enums/wavemode.h"
#include "param/enums/wedgetype.h"
#include "param/values/prevalidation.h"

#include "support/arcsandangles.h"
#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/intersections.h"
#include "support/logging.h"
#include "support/rounding.h"
#include "support/stacktrace.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QScopedValueRollback>

#include <cmath>

namespace {

constexpr double kWedgeDegreesPerRadian = 180.0 / M_PI;
const char *const kWedgeContext = "WedgeParams";
const QString kWedgeSeparator = QStringLiteral(" | ");

// The member that owns a member of the wedge.
WedgeParams *owningWedge(const hmi::param::Param *member)
{
    // The cast is unchecked, so this may be called only for a direct child of a wedge.
    return static_cast<WedgeParams *>(member->parentParam());
}

bool curvedAlongLength(int surface)
{
    // On these two faces the curve runs along the length, so the radius limits the contact length
    // and the exit point offset.
    return surface == OuterAlongLengthContactSurface || surface == InnerAlongLengthContactSurface;
}

} // namespace

WedgeParams::WedgeType::~WedgeType() = default;
WedgeParams::WaveMode::~WaveMode() = default;
WedgeParams::CriticalAngle::~CriticalAngle() = default;
WedgeParams::ContactSurface::~ContactSurface() = default;
WedgeParams::CutAngle::~CutAngle() = default;
WedgeParams::WedgeRefractedAngle::~WedgeRefractedAngle() = default;
WedgeParams::WedgeLengthValue::~WedgeLengthValue() = default;
WedgeParams::XOffset::~XOffset() = default;
WedgeParams::PlacementNode::~PlacementNode() = default;
WedgeParams::WedgeFrame::~WedgeFrame() = default;
WedgeParams::ExitPoint::~ExitPoint() = default;
WedgeParams::ProbeOrigin::~ProbeOrigin() = default;
WedgeParams::WedgeDiameter::~WedgeDiameter() = default;
WedgeParams::ProbeFrame::~ProbeFrame() = default;
WedgeParams::WedgeManufacturer::~WedgeManufacturer() = default;
WedgeParams::WedgeModel::~WedgeModel() = default;
WedgeParams::WedgeSerial::~WedgeSerial() = default;
WedgeParams::CustomizeWedge::~CustomizeWedge() = default;
WedgeParams::WedgeVelocity::~WedgeVelocity() = default;
WedgeParams::WedgeWidth::~WedgeWidth() = default;
WedgeParams::WedgeLength::~WedgeLength() = default;
WedgeParams::WedgeHeight::~WedgeHeight() = default;
WedgeParams::WedgeBackHeight::~WedgeBackHeight() = default;
WedgeParams::RoofAngle::~RoofAngle() = default;
WedgeParams::ProbeCenterDistance::~ProbeCenterDistance() = default;
WedgeParams::ProbeSideDistance::~ProbeSideDistance() = default;
WedgeParams::ProbeInset::~ProbeInset() = default;

// --- shared rules ---------------------------------------------------------------

bool WedgeParams::editableWhileProbeUnlocked(const hmi::param::Param &member, ProbeFreezeRule rule, bool baseEditable)
{
    // A probe whose readOnly child is true freezes the member before the rule is looked at. A
    // probe without that child freezes nothing, and the rule alone decides.
    hmi::param::ParamLocker locker;
    try {
        hmi::param::Param *probe = wedgesurroundings::probe(member.parentParam());
        if (hmi::param::Param *readOnly = probe->findChild(QStringLiteral("readOnly"))) {
            if (readOnly->variantValue().toBool())
                return false;
        }
    } catch (const HException &) {
        // A wedge outside a probe is frozen by nothing.
    }
    // The baseEditable argument counts under EditableAndActive alone. The other two rules ask
    // about the lock held by another transaction.
    switch (rule) {
    case NotLockedByOther:
        return !member.isLockedByOtherTransaction();
    case EnabledAndNotLocked:
        return member.isEnabled() && !member.isLockedByOtherTransaction();
    case EditableAndActive:
        return baseEditable && member.isActive();
    }
    return false;
}

bool WedgeParams::isEnumValueZero(const hmi::param::Leaf &member)
{
    return member.integerValue() == FlatContactSurface;
}

bool WedgeParams::isEnumValueOneOrTwo(const hmi::param::Leaf &member)
{
    const int value = member.integerValue();
    return value == OuterAcrossWidthContactSurface || value == OuterAlongLengthContactSurface;
}

bool WedgeParams::isEnumValueOneOrThree(const hmi::param::Leaf &member)
{
    const int value = member.integerValue();
    return value == OuterAcrossWidthContactSurface || value == InnerAcrossWidthContactSurface;
}

bool WedgeParams::isEnumValueTwoOrFour(const hmi::param::Leaf &member)
{
    return curvedAlongLength(member.integerValue());
}

bool WedgeParams::isEnumValueThreeOrFour(const hmi::param::Leaf &member)
{
    // These are the inner faces. The diameter leaf takes the wall thickness off the part's radius
    // for them.
    const int value = member.integerValue();
    return value == InnerAcrossWidthContactSurface || value == InnerAlongLengthContactSurface;
}

QString WedgeParams::typeNameForValue(int kind)
{
    // The type name is what the list needs to create the replacement wedge. An unknown kind
    // throws, which WedgeType::setValue turns into an error line and false.
    switch (kind) {
    case NoWedgeType:
        return WedgeVariantAlphaDerived::typeName();
    case AngledWedgeType:
        return WedgeVariantBeta::typeName();
    case SecondWedgeType:
        return WedgeVariantAlpha::typeName();
    default:
        throw HException(QStringLiteral("No wedge class of kind %1").arg(kind), HException::Internal);
    }
}

// --- type -------------------------------------------------------------------

int WedgeParams::contactSurfaceForGeometry(int geometry)
{
    // Any geometry that is neither flat nor the second curved one gives the outer face, so the
    // choice has no failing case.
    return geometry == FlatPartGeometry        ? FlatContactSurface
        : geometry == SecondCurvedPartGeometry ? InnerAlongLengthContactSurface
                                               : OuterAlongLengthContactSurface;
}

QString WedgeParams::WedgeType::displayName() const
{
    return QCoreApplication::translate(kWedgeContext, "Wedge type");
}

// While the wedge reports the uncomputed kind, false is returned and no value is stored.
bool WedgeParams::WedgeType::recompute()
{
    const int kind = owningWedge(this)->wedgeKind();
    if (kind == UncomputedWedgeType)
        return false;
    setComputedValue(static_cast<ThreeWayChoiceP>(kind));
    return true;
}

// Writing another type does not change this wedge: the list puts a wedge of the matching class in
// its place. False means that nothing was replaced, because of a lock, a destruction under way, an
// equal value or an HException.
bool WedgeParams::WedgeType::setValue(const ThreeWayChoiceP &value)
{
    hmi::param::ParamLocker locker;
    if (isLockedByOtherTransaction())
        return false;
    // The name is made early because both the warning and the error line use it.
    const QString valueName = hmi::param::enumValueName(value);
    if (isBeingDestroyed()) {
        logWarning(path() + QStringLiteral(": cannot set the wedge type to ") + valueName
                   + QStringLiteral(" while the wedge is destroyed") + kWedgeSeparator
                   + stackTrace(10).join(kWedgeSeparator));
        return false;
    }
    if (this->value() == value)
        return false;
    try {
        WedgeParams *wedge = owningWedge(this);
        auto *list = dynamic_cast<hmi::param::ParamList *>(wedge->parentParam());
        if (!list)
            throw HException(wedge->path() + QStringLiteral(" is in no wedge list"), HException::MissingElement);
        // The leaf goes with its wedge: nothing of it is read after this.
        list->replace(wedge, typeNameForValue(int(value)));
        return true;
    } catch (const HException &error) {
        logError(path() + kWedgeSeparator + valueName + kWedgeSeparator + error.message());
        return false;
    }
}

int WedgeParams::refreshedType()
{
    hmi::param::ParamLocker locker;
    // Goes through the leaf rather than wedgeKind, so the caller gets the same type that the leaf
    // shows.
    return static_cast<int>(m_type->value());
}

// --- wave mode and critical angles --------------------------------------------

QString WedgeParams::WaveMode::displayName() const
{
    return QCoreApplication::translate(kWedgeContext, "Wave mode");
}

bool WedgeParams::WaveMode::accept(const TwoWayChoiceX &value) const
{
    // Shear waves are accepted only where computedKindIsFirst holds. The base limits apply after
    // that.
    if (value == ShearWaveMode && !owningWedge(this)->computedKindIsFirst())
        return false;
    return EnumLeaf::accept(value);
}

// The mode picks which of the part's two velocities this leaf compares with. The leaf starts at
// the grazing angle, which is also its answer when no part is found.
WedgeParams::CriticalAngle::CriticalAngle(hmi::param::Param *parent, const QString &name, int waveMode)
    : ComputedAngleLeaf(parent, name, snellangles::kGrazingAngle)
    , m_waveMode(waveMode)
{
}

bool WedgeParams::CriticalAngle::recompute()
{
    WedgeParams *wedge = owningWedge(this);
    try {
        const double partVelocity = wedgesurroundings::partVelocity(wedge, m_waveMode);
        // With velocity 2 in the wedge and 4 in the part this is asin(0.5), 30 degrees. A part no
        // faster than the wedge gives 90. CutAngle::maximum uses the result as its bound.
        setComputedValue(snellangles::criticalAngle(wedge->lwVelocity()->value(), partVelocity));
        return true;
    } catch (const HException &) {
        // Outside a configuration there is no part to compare with.
        setComputedValue(snellangles::kGrazingAngle);
        return false;
    }
}

// --- contact surface ------------------------------------------------------------

QString WedgeParams::ContactSurface::displayName() const
{
    return QCoreApplication::translate(kWedgeContext, "Contact surface");
}

// A disabled leaf skips the comparison with the part and leaves the answer to the base limits.
bool WedgeParams::ContactSurface::accept(const FiveWayChoiceG &value) const
{
    WedgeParams *wedge = owningWedge(this);
    if (isEnabled()) {
        try {
            const int geometry = wedgesurroundings::partGeometry(wedge);
            // Inside a probe only flat against curved must agree, so a curved part also takes a
            // face curved across its width. Outside a probe each geometry passes exactly one face,
            // the same that contactSurfaceForGeometry gives for it.
            const bool passes = wedgesurroundings::followsProbe(wedge)
                ? (geometry == FlatPartGeometry) == (value == FlatContactSurface)
                : (geometry == FlatPartGeometry && value == FlatContactSurface)
                    || (geometry == FirstCurvedPartGeometry && value == OuterAlongLengthContactSurface)
                    || (geometry == SecondCurvedPartGeometry && value == InnerAlongLengthContactSurface);
            if (!passes)
                return false;
        } catch (const HException &) {
            // Without a part only the limits judge.
        }
    }
    return EnumLeaf::accept(value);
}

hmi::param::NamedValueList WedgeParams::ContactSurface::allowedValues(bool filter) const
{
    // Entries are erased below, so the work is done on a deep copy and the base's list keeps its
    // entries.
    hmi::param::NamedValueList values = hmi::param::NamedValueList::deepCopy(EnumLeaf::allowedValues(filter));
    int geometry = FlatPartGeometry;
    // Without a part the list goes back as the base gave it.
    try {
        geometry = wedgesurroundings::partGeometry(owningWedge(this));
    } catch (const HException &) {
        return values;
    }
    // The flat entry is recognised by its label, taken from the first entry of the unfiltered
    // list. This relies on the flat face standing first there.
    const QString flatLabel = EnumLeaf::allowedValues().isEmpty() ? QString() : EnumLeaf::allowedValues().first().first;
    for (auto it = values.begin(); it != values.end();) {
        // A flat part keeps just the flat entry, while a curved part loses just that one. The
        // iterator that erase returns already points to the next entry, so it is not advanced
        // again.
        const bool drop = geometry == FlatPartGeometry ? it->first != flatLabel
                                                       : it->second.value<FiveWayChoiceG>() == FlatContactSurface;
        it = drop ? values.erase(it) : it + 1;
    }
    return values;
}

// --- diameter ---------------------------------------------------------------------

QString WedgeParams::WedgeDiameter::displayName() const
{
    return QCoreApplication::translate(kWedgeContext, "Diameter");
}

bool WedgeParams::WedgeDiameter::isEnabled(const hmi::param::Param *askingChild) const
{
    // A flat face has no diameter to enter, so the leaf is off there whatever the base says.
    return owningWedge(this)->contactSurface()->value() != FlatContactSurface && HeldLength::isEnabled(askingChild);
}

// Gives the diameter of the part's surface that the wedge sits on. With radius 100 and thickness
// 10 an outer face gets 200 and an inner one 2 * (100 - 10) = 180. On false the argument is not
// written, so callers must test the result before using it.
bool WedgeParams::WedgeDiameter::surfaceDiameter(double &diameter) const
{
    WedgeParams *wedge = owningWedge(this);
    try {
        hmi::param::Param *part = wedgesurroundings::part(wedge);
        double radius = wedgesurroundings::doubleValue(part, QStringLiteral("radius"));
        if (isEnumValueThreeOrFour(*wedge->contactSurface()))
            radius -= wedgesurroundings::doubleValue(part, QStringLiteral("thickness"));
        diameter = 2.0 * radius;
        return true;
    } catch (const HException &) {
        return false;
    }
}

// The lower limit is a share of the part's diameter, with a separate share for faces curved along
// the length. A disabled leaf, or a wedge without a part, has 0 as its lower limit.
double WedgeParams::WedgeDiameter::minimum() const
{
    hmi::param::ParamLocker locker;
    double diameter = 0.0;
    if (!isEnabled() || !surfaceDiameter(diameter))
        return 0.0;
    const bool alongLength = isEnumValueTwoOrFour(*owningWedge(this)->contactSurface());
    return diameter * (alongLength ? diameterAlongLengthShare : diameterShare);
}

double WedgeParams::WedgeDiameter::maximum() const
{
    hmi::param::ParamLocker locker;
    double diameter = 0.0;
    // The enabled test comes first, so a flat face gets the fixed maximum without a look at the
    // part.
    if (!isEnabled() || !surfaceDiameter(diameter))
        return diameterDisabledMaximum;
    return diameter * diameterMaximumShare;
}

void WedgeParams::WedgeDiameter::watchedParamChanged(hmi::param::Param *source)
{
    // Reacts to the contact surface alone. While a document is read nothing is adjusted, so the
    // stored diameter is not overwritten halfway through.
    WedgeParams *wedge = owningWedge(this);
    if (source != wedge->contactSurface() || wedge->m_reading)
        return;
    hmi::param::ParamLocker locker;
    double diameter = 0.0;
    // A diameter that is still within the new limits is kept. One that is out of them is replaced
    // by the surface's own diameter.
    if (isEnabled() && !isValid() && surfaceDiameter(diameter))
        setValue(diameter);
}

// --- cut and refracted angles -----------------------------------------------------

QString WedgeParams::CutAngle::displayName() const
{
    return QCoreApplication::translate(kWedgeContext, "Cut angle");
}

double WedgeParams::CutAngle::maximum() const
{
    // The critical angle bounds the cut only in a wedge that follows a probe and while the leaf is
    // enabled. Elsewhere the fixed limit holds.
    WedgeParams *wedge = owningWedge(this);
    if (!wedgesurroundings::followsProbe(wedge) || !isEnabled())
        return cutAngleLimit;
    // The bound must belong to the wave mode in use: the second critical angle is computed with
    // the shear velocity and the first with the longitudinal one.
    CriticalAngle *critical =
        wedge->waveMode()->value() == ShearWaveMode ? wedge->secondCriticalAngle() : wedge->firstCriticalAngle();
    return critical->value();
}

QString WedgeParams::WedgeRefractedAngle::displayName() const
{
    // Only an angled wedge refracts the beam it was cut for.
    if (owningWedge(this)->type()->value() == AngledWedgeType)
        return QCoreApplication::translate(kWedgeContext, "Refracted angle");
    return QCoreApplication::translate(kWedgeContext, "Beam angle");
}

// Stores the refracted angle and first derives the cut angle that produces it. The velocities go
// in reversed, from the part back to the wedge: 30 degrees at 4 in the part and 2 in the wedge
// give a sine of 2 * 0.5 / 4 = 0.25, a cut of about 14.5 degrees.
bool WedgeParams::WedgeRefractedAngle::setValue(const double &angle)
{
    hmi::param::ParamLocker locker;
    WedgeParams *wedge = owningWedge(this);
    const int mode = static_cast<int>(wedge->waveMode()->value());
    // This leaf may watch the cut angle, so the write below would come back through
    // watchedParamChanged. The flag makes that call return at once and ends the loop.
    m_updating = true;
    try {
        const double partVelocity = wedgesurroundings::partVelocity(wedge, mode);
        wedge->cutAngle()->setValue(snellangles::transmittedAngle(angle, partVelocity, wedge->lwVelocity()->value()));
    } catch (const HException &) {
        // Without a part the cut angle keeps its value.
    }
    m_updating = false;
    return HeldAngle::setValue(angle);
}

void WedgeParams::WedgeRefractedAngle::watchedParamChanged(hmi::param::Param *source)
{
    WedgeParams *wedge = owningWedge(this);
    // A document being read brings both angles itself, and a wedge outside a probe keeps them
    // independent.
    if (m_updating || wedge->m_reading || !wedgesurroundings::followsProbe(wedge))
        return;
    hmi::param::ParamLocker locker;
    // A new cut angle gives a new refracted angle. For the other watched sources, the wave mode
    // and the velocities, the refracted angle stays and writing it again derives the cut angle
    // anew.
    if (source == wedge->cutAngle())
        followCutAngle();
    else
        setValue(value());
}

void WedgeParams::WedgeRefractedAngle::followCutAngle()
{
    WedgeParams *wedge = owningWedge(this);
    hmi::param::ParamLocker locker;
    try {
        const double partVelocity =
            wedgesurroundings::partVelocity(wedge, static_cast<int>(wedge->waveMode()->value()));
        // Calls setValue, which writes the cut angle in turn. For a cut within the critical angle
        // this returns the same cut. For a cut of 40 degrees with velocities 2 and 4, the sine
        // limit is passed, the refracted angle becomes 90 and the cut angle is asked to take 30,
        // the critical angle.
        setValue(snellangles::transmittedAngle(wedge->cutAngle()->value(), wedge->lwVelocity()->value(), partVelocity));
    } catch (const HException &) {
        // Without a part there is no refracted angle to follow.
    }
}

// --- lengths of the contact face and of the probe's place ---------------------------

WedgeParams::WedgeLengthValue::WedgeLengthValue(hmi::param::Param *parent, const QString &name, Role role)
    : ComputedSignedLengthLeaf(parent, name)
    , m_role(role)
{
}

// One class serves four computed lengths, chosen by the role given at construction. What a role
// reads here must also be linked in the wedge's constructor, or the leaf would not be told to
// compute again.
bool WedgeParams::WedgeLengthValue::recompute()
{
    WedgeParams *wedge = owningWedge(this);
    const int surface = static_cast<int>(wedge->contactSurface()->value());
    switch (m_role) {
    case FaceRadius:
        setComputedValue(halving * wedge->diameter()->value());
        return true;
    case ArcDepth: {
        const bool probeFlag = wedgesurroundings::followsProbe(wedge);
        // A flat face has no arc. An outer face along the length also counts as having none in a
        // wedge outside a probe whose computedKindIsFirst holds.
        if (surface == FlatContactSurface
            || (surface == OuterAlongLengthContactSurface && !probeFlag && wedge->computedKindIsFirst())) {
            setComputedValue(0.0);
            return true;
        }
        const double radius = wedge->faceRadius()->value();
        const bool acrossWidth = surface == OuterAcrossWidthContactSurface || surface == InnerAcrossWidthContactSurface;
        // The arc spans the width or the length, depending on the direction in which the face is
        // curved.
        const double side = acrossWidth ? wedge->width()->value() : wedge->length()->value();
        // Half the side is capped at the radius, which keeps the root below from going negative
        // when the wedge is wider than the curve.
        const double half = std::min(halving * side, radius);
        double root = std::sqrt(radius * radius - half * half);
        if (std::isnan(root))
            root = 0.0;
        // The depth of the arc below its chord: radius 50 with a half side of 30 gives a root of
        // 40 and a depth of 10.
        const double depth = radius - root;
        const bool outer = surface == OuterAcrossWidthContactSurface || surface == OuterAlongLengthContactSurface;
        // The sign tells the two curvatures apart: the depth of 10 is stored as -10 for an outer
        // face and as 10 for an inner one. Code that adds it to the back height relies on this.
        setComputedValue(outer ? -depth : depth);
        return true;
    }
    case BackDistance:
        try {
            // Turns the distance of the probe's centre into that of its back edge. Outside a probe
            // there is no such part to take off, so the centre distance itself is stored and false
            // returned.
            setComputedValue(wedge->probeCenterDistance()->value()
                             - wedgesurroundings::probeCentreFromBack(wedgesurroundings::probe(wedge)));
            return true;
        } catch (const HException &) {
            setComputedValue(wedge->probeCenterDistance()->value());
            return false;
        }
    case OffsetAlongFace: {
        // Measured along a curved outer face the offset becomes an arc: 10 on a radius of 20 is 20
        // * asin(0.5), about 10.47. The quotient is capped at 1 because asin gives no number above
        // it. The test for a positive radius avoids the division by zero.
        const double offset = wedge->xOffset()->value();
        const double radius = wedge->faceRadius()->value();
        if (wedgesurroundings::followsProbe(wedge) && surface == OuterAlongLengthContactSurface && radius > 0.0)
            setComputedValue(radius * std::asin(std::min(1.0, offset / radius)));
        else
            setComputedValue(offset);
        return true;
    }
    }
    return false;
}

QString WedgeParams::XOffset::displayName() const
{
    return QCoreApplication::translate(kWedgeContext, "Exit point offset");
}

// The limit depends on the face and the cut. A face curved along the length takes a share of its
// radius. A wedge that is not customized, or whose cut is near zero, has a fixed limit. Only a
// customized wedge with a real cut needs the computed one.
double WedgeParams::XOffset::maximum() const
{
    if (!isEnabled())
        return xOffsetDisabledMaximum;
    WedgeParams *wedge = owningWedge(this);
    if (curvedAlongLength(static_cast<int>(wedge->contactSurface()->value())))
        return halving * wedge->faceRadius()->value();
    // Sine and tangent of this angle are divisors further down, so an angle near zero has to leave
    // by the next test.
    const double angle = wedge->cutAngle()->value() / kWedgeDegreesPerRadian;
    if (!wedge->customizeWedge()->value() || isNearZero(angle, WedgeParams::tolerance))
        return xOffsetFreeMaximum;
    double elementSize = 0.0;
    try {
        elementSize =
            wedgesurroundings::doubleValue(wedgesurroundings::probe(wedge), QStringLiteral("elementSizeDim1"));
    } catch (const HException &) {
        // A wedge outside a probe has no element to keep clear.
    }
    // The height of the probe face at its back end, with the arc's signed depth included, as in
    // wedgeContactGeometry.
    const double w = wedge->backHeight()->value() + wedge->arcDepth()->value();
    // This is the centre distance formula of wedgeContactGeometry solved for the offset, with the
    // centre half an element from the back end. With length 40, w 5, a cut of 30 degrees and a
    // half element of 2 it gives 40 - (12 / 0.866 - 8.66), about 34.8. A larger offset would bring
    // the centre nearer to the back end than that.
    return wedge->length()->value()
        - ((w / std::sin(angle) + halving * elementSize) / std::cos(angle) - w / std::tan(angle));
}

bool WedgeParams::XOffset::setValue(const double &offset)
{
    hmi::param::ParamLocker locker;
    WedgeParams *wedge = owningWedge(this);
    // While a document is read the geometry must not be recomputed, since that would overwrite
    // lengths and heights that the document supplies. A wedge outside a probe keeps its sizes when
    // the offset changes.
    if (!m_updating && !wedge->m_reading && wedgesurroundings::followsProbe(wedge)) {
        m_updating = true;
        // The offset is passed along because the leaf still holds the old one. The geometry goes
        // first, so that maximum, which reads the length and back height, already sees the new
        // sizes when the base takes the offset.
        wedge->wedgeContactGeometry(offset);
        m_updating = false;
    }
    return HeldLength::setValue(offset);
}

// Resizes the wedge for a new exit point offset and then places the probe's centre on it. The
// steps build on each other: the length is written before the arc depth is read, as the depth has
// the length among its inputs, and the centre distance comes last because it needs the final
// length and back height.
void WedgeParams::wedgeContactGeometry(double offset)
{
    hmi::param::ParamLocker locker;
    const auto rounded = [](double value) { return roundToStep(value, geometryRoundingStep); };
    const double angle = m_cutAngle->value() / kWedgeDegreesPerRadian;
    const int surface = static_cast<int>(m_contactSurface->value());
    const bool customized = m_customize->value();
    // Stays 0 without a probe or an element size, and then puts no lower bound on the rise.
    double elementSize = 0.0;
    try {
        elementSize = wedgesurroundings::doubleValue(wedgesurroundings::probe(this), QStringLiteral("elementSizeDim1"));
    } catch (const HException &) {
        // A probe without elements has none to place.
    }
    // A face curved along its length cannot be longer than the diameter of the curve.
    const double lengthLimit = curvedAlongLength(surface) ? 2.0 * m_radius->value() : maximumFlatLength;
    const bool angled = angle != 0.0 || std::isnan(angle);
    // A customized wedge keeps the user's length and heights here. The steps after this branch
    // still apply to it.
    if (angled && !customized) {
        // On a flat face a small offset is raised to a minimum clearance. Curved faces work with
        // the offset alone.
        const double clearance = surface == FlatContactSurface ? flatFaceClearance : 0.0;
        const double slope = std::tan((probeFaceReferenceAngle - angle) * halving);
        // The rise is at least half an element. With a slope of 0.5, a larger distance of 20 and a
        // half element of 6, the rise is 10, the half length 20 and the length 40. With a distance
        // of 10 the element decides: the rise is 6 instead of 5, and the length 24.
        const double rise = std::max(std::max(clearance, offset) * slope, elementSize * halving);
        const double half = std::min(rise / slope, halving * lengthLimit);
        m_length->setValue(rounded(2.0 * half));
        // The outer face's depth is negative, so it adds to the back height: a rise of 10 and a
        // depth of -2 give 12. A deep inner arc could bring the result below zero, hence the
        // floor.
        m_backHeight->setValue(rounded(std::max(rise - m_arcDepth->value(), 0.0)));
        // Uses the back height just stored, thus the rounded one. Where the clearance exceeds the
        // offset, the front is higher by the climb of the cut over the whole length: 40 at 30
        // degrees climbs about 23.1, and a back height of 5 makes it 28.1.
        const double height = clearance > offset
            ? 2.0 * half * std::tan(angle) + m_backHeight->value()
            : std::sin(angle) * (2.0 * rise + elementSize * halving) + m_backHeight->value();
        m_height->setValue(rounded(height));
    }
    if (!angled) {
        // Without a cut the exit point lies in the middle, so an offset of 15 gives a length of 30
        // unless the limit is smaller.
        m_length->setValue(rounded(std::min(2.0 * offset, lengthLimit)));
        if (!customized)
            m_height->setValue(rounded(halving * m_length->value()));
    }
    // For curved faces this replaces the length chosen above, in customized wedges too, so that
    // the offset again marks the middle of the face.
    if (surface != FlatContactSurface)
        m_length->setValue(rounded(2.0 * offset));
    // Height of the probe face's back end. Both terms are read again because the writes above may
    // have changed them.
    const double w = m_backHeight->value() + m_arcDepth->value();
    // Drops a perpendicular from the exit point to the tilted probe face and measures from the
    // face's back end to its foot. With length 40, offset 20, w 5 and a cut of 30 degrees: (40 +
    // 8.66 - 20) * 0.866 - 10, about 14.8. Without a cut it is the plain distance from the back.
    const double centre = angled
        ? (m_length->value() + w / std::tan(angle) - offset) * std::cos(angle) - w / std::sin(angle)
        : m_length->value() - offset;
    m_centreDistance->setValue(rounded(std::max(centre, 0.0)));
}

// --- exit point and probe frame ---------------------------------------------------

bool WedgeParams::PlacementNode::compute()
{
    // Gathers the values in a local record and stores it whole at the end, so readers of the
    // placement get one consistent set. A value added here also needs its source among the inputs
    // added in the constructor.
    WedgeParams *wedge = owningWedge(this);
    Placement placed;
    placed.xOffset = wedge->xOffset()->value();
    placed.width = wedge->width()->value();
    placed.length = wedge->length()->value();
    placed.type = static_cast<int>(wedge->type()->value());
    placed.cutAngle = wedge->cutAngle()->value();
    placed.roofAngle = wedge->roofAngle()->value();
    placed.probeBackDistance = wedge->probeBackDistance()->value();
    placed.probeSideDistance = wedge->probeSideDistance()->value();
    placed.probeInset = wedge->probeInset()->value();
    try {
        hmi::param::Param *probe = wedgesurroundings::probe(wedge);
        placed.probeLength = wedgesurroundings::doubleValue(probe, QStringLiteral("length"));
        placed.probeWidth = wedgesurroundings::doubleValue(probe, QStringLiteral("width"));
    } catch (const HException &) {
        // A wedge outside a probe carries a probe without extent.
    }
    placed.radius = wedge->faceRadius()->value();
    placed.contactSurface = static_cast<int>(wedge->contactSurface()->value());
    placed.arcDepth = wedge->arcDepth()->value();
    m_placement = placed;
    return true;
}

const WedgeParams::Placement &WedgeParams::PlacementNode::placement()
{
    hmi::param::ParamLocker locker;
    // Brings the record up to date before it is handed out. The reference points into this node,
    // so later updates change what it shows.
    updateIfNeeded();
    return m_placement;
}

WedgeParams::WedgeFrame::WedgeFrame(hmi::param::Param *parent, const QString &name, PlacementNode *placement)
    : CoordinateFrame(parent, name)
    , m_placement(placement)
{
    // The placement has to be an input as well as a pointer, otherwise a new offset or width would
    // not reach the frame.
    addInput(placement);
}

bool WedgeParams::WedgeFrame::compute()
{
    m_matrix.setToIdentity();
    if (!m_placement)
        return true;
    const Placement &placed = m_placement->placement();
    // Shifts back by the offset and by half the width, which puts the exit point, halfway across
    // the wedge, at the origin of the surrounding frame. The casts are needed because QMatrix4x4
    // works in float.
    m_matrix.translate(float(-placed.xOffset), float(-halving * placed.width), 0.0f);
    return true;
}

WedgeParams::ExitPoint::ExitPoint(hmi::param::Param *parent, const QString &name, PlacementNode *placement)
    : ComputedParam(parent, name)
    , m_placement(placement)
{
    addInput(placement);
}

QString WedgeParams::ExitPoint::displayName() const
{
    WedgeParams *wedge = owningWedge(this);
    return QCoreApplication::translate(kWedgeContext, "Exit point of a wedge of type %1 at %2")
        .arg(static_cast<int>(wedge->type()->value()))
        .arg(hmi::param::Param::valueTextWithUnit(*wedge->xOffset()));
}

bool WedgeParams::ExitPoint::compute()
{
    // The point is given in the wedge's own lengths as doubles, not through the float matrix of
    // the frame.
    m_point = m_placement ? Point3D(m_placement->placement().xOffset, 0.0, 0.0) : zeroPoint3D;
    return true;
}

Point3D WedgeParams::ExitPoint::point()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_point;
}

bool WedgeParams::ProbeFrame::compute()
{
    WedgeParams *wedge = owningWedge(this);
    const float cut = float(wedge->cutAngle()->value());
    double extentFirst = 0.0;
    double extentSecond = 0.0;
    try {
        hmi::param::Param *probe = wedgesurroundings::probe(wedge);
        extentFirst = wedgesurroundings::doubleValue(probe, QStringLiteral("length"));
        extentSecond = wedgesurroundings::doubleValue(probe, QStringLiteral("width"));
    } catch (const HException &) {
        // A wedge outside a probe places a probe without extent.
    }
    // QMatrix4x4 multiplies each step on the right, so a point meets them in reverse: first the
    // shift on the probe face, then the roof and cut rotations, and last the lift by the back
    // height. Changing the order of the calls would place the probe elsewhere. The angles are
    // passed in degrees, as rotate expects.
    m_matrix.setToIdentity();
    m_matrix.translate(0.0f, 0.0f, float(wedge->backHeight()->value()));
    m_matrix.rotate(cut, 0.0f, 1.0f, 0.0f);
    QMatrix4x4 tilt;
    tilt.rotate(cut, 0.0f, 1.0f, 0.0f);
    const QVector3D roofAxis = tilt.map(QVector3D(1.0f, 0.0f, 0.0f));
    m_matrix.rotate(float(wedge->roofAngle()->value()), roofAxis);
    // Moves from the back corner of the face to the probe's centre, by the two distances plus half
    // the probe's extents. The inset counts downwards into the wedge, hence its minus sign.
    m_matrix.translate(float(wedge->probeBackDistance()->value() + halving * extentFirst),
                       float(wedge->probeSideDistance()->value() + halving * extentSecond),
                       float(-wedge->probeInset()->value()));
    return true;
}

hmi::param::CoordinateFrame *WedgeParams::ProbeFrame::parentFrame(void *) const
{
    // The matrix above is relative to the wedge, so the wedge's frame has to follow it in the
    // chain.
    return owningWedge(this)->wedgeFrame();
}

WedgeParams::ProbeOrigin::ProbeOrigin(hmi::param::Param *parent, const QString &name, ProbeFrame *frame)
    : ComputedParam(parent, name)
    , m_frame(frame)
{
    addInput(frame);
}

bool WedgeParams::ProbeOrigin::compute()
{
    // The zero point of the probe's frame is its centre, so mapping it yields the place of the
    // probe.
    m_point = hmi::param::CoordinateFrame::mapPointDouble(m_frame, zeroPoint3D);
    return true;
}

Point3D WedgeParams::ProbeOrigin::point()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_point;
}

hmi::param::FrameChain WedgeParams::frameChain() const
{
    // Puts the wedge's own frame at the head of the chain and keeps the context that the base
    // class gives.
    return hmi::param::FrameChain(m_wedgeFrame, Param::frameChain().context);
}

// --- the structure ----------------------------------------------------------------

const QString &WedgeParams::faceRadiusKey()
{
    static const QString key = QStringLiteral("curvRad");
    return key;
}

const QString &WedgeParams::probeCenterDistanceKey()
{
    static const QString key = QStringLiteral("probeCenterDistance");
    return key;
}

WedgeParams::WedgeParams(hmi::param::Param *parent, const QString &name, int flag)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    // Decides several things below: whether the wedge starts customized, whether the probe's
    // members are linked and whether the two angles follow each other.
    const bool inProbe = wedgesurroundings::followsProbe(this);
    // Only an element of a list has a list to watch.
    if (parent && parent->parentParam())
        new hmi::param::GrandparentWatcher(this, QStringLiteral("index"));
    m_type = new WedgeType(this, QStringLiteral("type"));
    new WedgeManufacturer(this, QStringLiteral("manufacturer"), QStringLiteral("Standard"));
    new WedgeModel(this, QStringLiteral("model"));
    new WedgeSerial(this, QStringLiteral("serial"));
    // Starts customized only outside a probe. Inside one, the sizes then follow from the offset.
    m_customize = new CustomizeWedge(this, QStringLiteral("customizeWedge"), !inProbe);
    m_velocity = new WedgeVelocity(this, QStringLiteral("lwVelocity"), initialVelocity);
    // A flag of 1 starts the wedge with shear waves, any other value with longitudinal ones.
    m_waveMode = new WaveMode(this, QStringLiteral("waveMode"), flag == 1 ? ShearWaveMode : LongitudinalWaveMode);
    m_firstCritical = new CriticalAngle(this, QStringLiteral("criticalAngleLw"), LongitudinalWaveMode);
    m_secondCritical = new CriticalAngle(this, QStringLiteral("criticalAngleSw"), ShearWaveMode);
    m_contactSurface = new ContactSurface(this, QStringLiteral("contactSurface"));
    try {
        // Flat, or curved along the length on the outer or the inner surface.
        m_contactSurface->setValue(
            static_cast<FiveWayChoiceG>(contactSurfaceForGeometry(wedgesurroundings::partGeometry(this))));
    } catch (const HException &) {
        // Outside a configuration the face starts flat.
    }
    m_cutAngle = new CutAngle(this, QStringLiteral("cutAngle"), initialCutAngle);
    m_refractedAngle = new WedgeRefractedAngle(this, QStringLiteral("refractedAngle"));
    // Writes the cut angle too, using the wave mode and the velocity, so these three must have
    // been created before this line.
    m_refractedAngle->setValue(initialRefractedAngle);
    m_diameter = new WedgeDiameter(this, QStringLiteral("diameter"), initialDiameter);
    // Attached after the surface got its first value, so that write does not reach the diameter.
    m_diameter->watch(m_contactSurface);
    m_radius = new WedgeLengthValue(this, faceRadiusKey(), WedgeLengthValue::FaceRadius);
    m_width = new WedgeWidth(this, QStringLiteral("width"), initialWidth);
    m_length = new WedgeLength(this, QStringLiteral("length"), initialLength);
    m_arcDepth = new WedgeLengthValue(this, QStringLiteral("contactDepth"), WedgeLengthValue::ArcDepth);
    m_height = new WedgeHeight(this, QStringLiteral("height"), initialHeight);
    m_backHeight = new WedgeBackHeight(this, QStringLiteral("backHeight"), initialBackHeight);
    m_roofAngle = new RoofAngle(this, QStringLiteral("roofAngle"));
    m_centreDistance = new ProbeCenterDistance(this, probeCenterDistanceKey());
    m_backDistance = new WedgeLengthValue(this, QStringLiteral("probeBackDistance"), WedgeLengthValue::BackDistance);
    m_sideDistance = new ProbeSideDistance(this, QStringLiteral("probeSideDistance"));
    m_xOffset = new XOffset(this, QStringLiteral("xOffset"));
    // In a probe this runs wedgeContactGeometry, which touches the cut angle, radius, length, arc
    // depth, both heights and the centre distance. The offset is therefore created after all of
    // them.
    m_xOffset->setValue(initialXOffset);
    m_offsetAlongFace =
        new WedgeLengthValue(this, QStringLiteral("xOffsetAlongFace"), WedgeLengthValue::OffsetAlongFace);
    m_inset = new ProbeInset(this, QStringLiteral("probeInset"));
    m_placement = new PlacementNode(this, QStringLiteral("wedgeGeometry"));
    m_wedgeFrame = new WedgeFrame(this, QStringLiteral("wFrame"), m_placement);
    m_exitPoint = new ExitPoint(this, QStringLiteral("exitPt"), m_placement);
    m_probeFrame = new ProbeFrame(this, QStringLiteral("probeFrameInTheWedge"));
    m_probeOrigin = new ProbeOrigin(this, QStringLiteral("probeOrigin"), m_probeFrame);

    // The members of the group's own rule.
    for (hmi::param::Param *member :
         {static_cast<hmi::param::Param *>(m_contactSurface), static_cast<hmi::param::Param *>(m_length),
          static_cast<hmi::param::Param *>(m_backHeight), static_cast<hmi::param::Param *>(m_cutAngle),
          static_cast<hmi::param::Param *>(m_diameter)})
        watch(member);
    // A critical angle compares two velocities. The wedge's is linked here, the part's further
    // down if there is a part.
    m_firstCritical->addDependency(m_velocity);
    m_secondCritical->addDependency(m_velocity);
    m_radius->addDependency(m_diameter);
    // These are the four values that the arc depth's recompute reads from the wedge itself.
    for (hmi::param::Param *input :
         {static_cast<hmi::param::Param *>(m_contactSurface), static_cast<hmi::param::Param *>(m_width),
          static_cast<hmi::param::Param *>(m_length), static_cast<hmi::param::Param *>(m_radius)})
        m_arcDepth->addDependency(input);
    m_backDistance->addDependency(m_customize);
    m_backDistance->addDependency(m_centreDistance);
    for (hmi::param::Param *input :
         {static_cast<hmi::param::Param *>(m_xOffset), static_cast<hmi::param::Param *>(m_radius),
          static_cast<hmi::param::Param *>(m_contactSurface)})
        m_offsetAlongFace->addDependency(input);
    for (hmi::param::Param *input :
         {static_cast<hmi::param::Param *>(m_xOffset), static_cast<hmi::param::Param *>(m_width),
          static_cast<hmi::param::Param *>(m_length), static_cast<hmi::param::Param *>(m_type),
          static_cast<hmi::param::Param *>(m_cutAngle), static_cast<hmi::param::Param *>(m_roofAngle),
          static_cast<hmi::param::Param *>(m_backDistance), static_cast<hmi::param::Param *>(m_sideDistance),
          static_cast<hmi::param::Param *>(m_inset)})
        m_placement->addInput(input);
    for (hmi::param::Param *input :
         {static_cast<hmi::param::Param *>(m_backDistance), static_cast<hmi::param::Param *>(m_sideDistance),
          static_cast<hmi::param::Param *>(m_inset), static_cast<hmi::param::Param *>(m_backHeight),
          static_cast<hmi::param::Param *>(m_cutAngle), static_cast<hmi::param::Param *>(m_roofAngle)})
        m_probeFrame->addInput(input);

    // The members exist by now, so an HException here costs only the links to the part. The wedge
    // is still complete.
    try {
        hmi::param::Param *part = wedgesurroundings::part(this);
        m_firstCritical->addDependency(wedgesurroundings::member(part, QStringLiteral("longWaveVelocity")));
        m_secondCritical->addDependency(wedgesurroundings::member(part, QStringLiteral("shearWaveVelocity")));
        if (inProbe) {
            // Both velocities are watched since the wave mode, which selects one of them, can
            // change later.
            m_refractedAngle->watch(wedgesurroundings::member(part, QStringLiteral("longWaveVelocity")));
            m_refractedAngle->watch(wedgesurroundings::member(part, QStringLiteral("shearWaveVelocity")));
        }
    } catch (const HException &) {
        // Built outside a configuration: the part is read when it is there.
    }
    if (inProbe) {
        // Outside the try on purpose of the condition: inProbe has to hold here, because probe
        // throws for a wedge without one.
        hmi::param::Param *probe = wedgesurroundings::probe(this);
        for (const char *key : {"elementOffsetDim1", "elementSizeDim1", "elementPitchDim1", "nbElementsDim1"}) {
            // A probe may lack some of these members, and those are passed over.
            if (hmi::param::Param *input = probe->findChild(QLatin1String(key)))
                m_backDistance->addDependency(input);
        }
        for (const char *key : {"length", "width"}) {
            if (hmi::param::Param *input = probe->findChild(QLatin1String(key))) {
                // Both nodes read the probe's length and width in their compute, so both need the
                // link.
                m_placement->addInput(input);
                m_probeFrame->addInput(input);
            }
        }
        if (hmi::param::Param *readOnly = probe->findChild(QStringLiteral("readOnly"))) {
            // These members have to hear of a change of the probe's read-only flag, which
            // editableWhileProbeUnlocked consults.
            for (hmi::param::Param *frozen :
                 {static_cast<hmi::param::Param *>(m_type), child(QStringLiteral("manufacturer")),
                  child(QStringLiteral("model")), static_cast<hmi::param::Param *>(m_velocity),
                  static_cast<hmi::param::Param *>(m_contactSurface)})
                frozen->watch(readOnly);
        }
        // Linked only now, so the first writes of the cut angle, wave mode and velocity did not
        // reach the refracted angle.
        m_refractedAngle->watch(m_cutAngle);
        m_refractedAngle->watch(m_waveMode);
        m_refractedAngle->watch(m_velocity);
        m_refractedAngle->setValue(initialRefractedAngle);
    }
    // The probe places its elements on the wedge.
    if (auto *owner = dynamic_cast<ProbeConfig *>(inProbe ? wedgesurroundings::probe(this) : nullptr)) {
        // A dynamic_cast of null gives null, so a wedge outside a probe, or one in a probe of
        // another class, skips this block.
        for (hmi::param::Param *input :
             {static_cast<hmi::param::Param *>(m_type), static_cast<hmi::param::Param *>(m_radius),
              static_cast<hmi::param::Param *>(m_contactSurface), static_cast<hmi::param::Param *>(m_height),
              static_cast<hmi::param::Param *>(m_width), static_cast<hmi::param::Param *>(m_length),
              static_cast<hmi::param::Param *>(m_sideDistance), static_cast<hmi::param::Param *>(m_backDistance),
              static_cast<hmi::param::Param *>(m_velocity), static_cast<hmi::param::Param *>(m_inset),
              static_cast<hmi::param::Param *>(m_placement), static_cast<hmi::param::Param *>(m_backHeight),
              static_cast<hmi::param::Param *>(m_cutAngle), static_cast<hmi::param::Param *>(m_roofAngle)})
            owner->elementGeometry()->addInput(input);
    }
    // The face's shape comes last among the placement's inputs, after the
    // probe's extents.
    for (hmi::param::Param *input :
         {static_cast<hmi::param::Param *>(m_radius), static_cast<hmi::param::Param *>(m_contactSurface),
          static_cast<hmi::param::Param *>(m_arcDepth)})
        m_placement->addInput(input);
}

WedgeParams::~WedgeParams() = default;

bool WedgeParams::fillGeometryRecord(WedgeGeometryRecord &record)
{
    hmi::param::ParamLocker locker;
    // Written before the validity tests, so it is set even when the method returns false.
    record.hasWedge = m_type->value() != NoWedgeType;
    const std::initializer_list<hmi::param::Param *> checked = {m_contactSurface, m_height,       m_width,  m_length,
                                                                m_backDistance,   m_sideDistance, m_radius, m_velocity,
                                                                m_inset,          m_exitPoint};
    // One invalid member ends the filling, and the fields below keep what the caller had in them.
    // The caller must check the result before using the record.
    for (hmi::param::Param *member : checked) {
        if (!member->isValid())
            return false;
    }
    record.contactSurface = static_cast<qint32>(m_contactSurface->value());
    record.height = m_height->value();
    record.backHeight = m_height->value();
    record.width = m_width->value();
    record.length = m_length->value();
    record.probeBackDistance = m_backDistance->value();
    record.probeSideDistance = m_sideDistance->value();
    record.radius = m_radius->value();
    record.velocity = m_velocity->value();
    record.probeInset = m_inset->value();
    // Calling point() brings the exit point up to date first.
    record.position = m_exitPoint->point();
    return true;
}

// Tells whether the line of the probe face stays clear of the circle of the curved contact face.
// The test runs in the plane of length and height, so the width plays no part.
bool WedgeParams::probeFaceClearsContactArc()
{
    hmi::param::ParamLocker locker;
    const double radius = m_radius->value();
    const double length = m_length->value();
    try {
        const Point3D centre = arcCentre(zeroPoint3D, Point3D(length, 0.0, 0.0), radius, Point3D(0.0, 0.0, -length));
        const double angle = m_cutAngle->value() / kWedgeDegreesPerRadian;
        // The probe face starts at the back height above the origin and climbs at the cut angle,
        // which has to be in radians here.
        const Optional<Point2D> crossing =
            firstLineCircleIntersection(Point2D(centre.x(), centre.z()), radius, Point2D(0.0, m_backHeight->value()),
                                        Point2D(std::cos(angle), std::sin(angle)));
        return !crossing;
    } catch (const std::exception &) {
        // If the arc or the crossing cannot be computed, the face does not count as clear, and
        // preValidate refuses the wedge.
        return false;
    }
}

int WedgeParams::preValidate(QString *message)
{
    // Only the outer face along the length is tested for a crossing. The other faces go straight
    // to the base check.
    hmi::param::ParamLocker locker;
    if (m_contactSurface->value() == OuterAlongLengthContactSurface && !probeFaceClearsContactArc()) {
        if (message && !message->isNull())
            *message = QCoreApplication::translate(kWedgeContext,
                                                   "The probe face of wedge %1 cuts into its curved contact face")
                           .arg(path());
        return hmi::param::PreValidation::Invalid;
    }
    return Param::preValidate(message);
}

void WedgeParams::watchedParamChanged(hmi::param::Param *source)
{
    // A change of any watched member marks the whole wedge as changed. Its own notice is left out.
    if (source != this)
        markChanged(true);
}

void WedgeParams::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    // Documents of this version or a newer one are read as they are, and only older ones go
    // through the upgrade.
    const unsigned fileVersion = hmi::param::readXmlVersion(element);
    if (fileVersion >= version()) {
        // With the flag set, the offset, diameter and refracted angle do not adjust other members,
        // so the result does not depend on the order in which the members are read. The rollback
        // clears it even if reading throws.
        const QScopedValueRollback<bool> reading(m_reading, true);
        Param::readXml(element);
        return;
    }
    // Works on the upgraded element from here on, including the test for missing angles at the
    // end.
    const QDomElement upgraded = WedgeXmlUpgrade(this).upgraded(element, fileVersion);
    {
        // The inner block ends the reading state before the refracted angle is derived, which
        // needs the cut angle, wave mode and velocity already loaded.
        const QScopedValueRollback<bool> reading(m_reading, true);
        readChildrenXml(upgraded);
    }
    // A document without the refracted angle gives it through the cut angle.
    if (upgraded.firstChildElement(QStringLiteral("refractedAngle")).isNull()
        && !upgraded.firstChildElement(QStringLiteral("cutAngle")).isNull())
        m_refractedAngle->followCutAngle();
}
