/*
 * Reduces a probe's wedge settings to one code in two stages: the wedge type, for one type
 * together with the probe's own settings, picks a flat code, and a curved contact surface then
 * adds a step for its direction of curvature. Parameters are read under short locks and the
 * choices are made on the local copies.
 */
#include "scene3d/wedges/wedgekind.h"

#include "scene3d/wedges/wedgekindcode.h"

#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/wedge/wedgeparams.h"
#include "param/core/paramlocker.h"
#include "param/enums/contactsurface.h"
#include "param/enums/wedgetype.h"

namespace {

// The value of the probe's three-way mode setting under which a conventional
// probe on a flat wedge of the second kind has its own code.
constexpr int kProbeModeOne = 1;

} // namespace

bool intEquals(const int &value, const int &wanted)
{
    return value == wanted;
}

bool intIsNonZero(const int &value)
{
    return value != 0;
}

bool intIsZero(const int &value)
{
    return value == 0;
}

void wedgeKindFromProbe(int &kind, const ProbeConfig &probe)
{
    WedgeParams *wedge = nullptr;
    int computedKind = NoWedgeType;
    {
        hmi::param::ParamLocker locker;
        // The wedge is asked for only when the list has a child; otherwise the pointer stays null
        // and the no-wedge code results.
        if (probe.wedgeList() && probe.wedgeList()->childCount() > 0)
            wedge = probe.wedge();
        if (wedge)
            computedKind = int(wedge->type()->value());
    }
    // A probe without a wedge stands on its face as on a wedge of kind 0.
    if (!wedge || intIsZero(computedKind)) {
        kind = NoWedgeKindCode;
        return;
    }
    int surface = FlatContactSurface;
    {
        hmi::param::ParamLocker locker;
        surface = int(wedge->contactSurface()->value());
    }
    // A type that matches neither branch leaves kind as the caller passed it, so the caller should
    // set it beforehand.
    if (intEquals(computedKind, AngledWedgeType)) {
        kind = AngledWedgeKindCode;
    } else if (intEquals(computedKind, SecondWedgeType)) {
        bool conventional = false;
        int mode = 0;
        {
            hmi::param::ParamLocker locker;
            conventional = probe.isConventional();
        }
        {
            hmi::param::ParamLocker locker;
            mode = int(probe.modeMember()->value());
        }
        // The conventional code needs all three: a conventional probe, mode 1 and surface 0.
        kind = conventional && intEquals(mode, kProbeModeOne) && intIsZero(surface) ? ConventionalWedgeKindCode
                                                                                    : SecondWedgeKindCode;
    }
    if (!intIsNonZero(surface))
        return;
    int base = SecondWedgeKindCode;
    if (intEquals(kind, AngledWedgeKindCode) || intEquals(kind, ConventionalWedgeKindCode))
        base = kind;
    // Outer and inner curvature share a code: an angled wedge curved along its length, either way,
    // gives AngledWedgeKindCode + kAlongLengthWedgeKindStep. Any other non-zero surface keeps the
    // flat code.
    if (intEquals(surface, OuterAcrossWidthContactSurface) || intEquals(surface, InnerAcrossWidthContactSurface))
        kind = base + kAcrossWidthWedgeKindStep;
    else if (intEquals(surface, OuterAlongLengthContactSurface) || intEquals(surface, InnerAlongLengthContactSurface))
        kind = base + kAlongLengthWedgeKindStep;
}

Vec3f curvedPartAxisPoint(const PartConfig &part)
{
    hmi::param::ParamLocker locker;
    // One radius below the origin along y, so that the part's surface passes through the origin:
    // radius 50 gives (0, -50, 0).
    return Vec3f(0.0f, -float(part.radius()->value()), 0.0f);
}
