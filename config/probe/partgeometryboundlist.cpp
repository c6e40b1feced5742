/*
 * Keeps the single wedge of a probe in step with the geometry of the part. The constructor finds
 * the part's geometry leaf, if there is one, and watches it; the owner later calls
 * createFirstWedge(), which picks the wedge type from that geometry. When the geometry changes,
 * watchedParamChanged() replaces a wedge whose type no longer fits and then corrects the contact
 * face. Wedges locked by another transaction are left as they are.
 */
#include "config/probe/partgeometryboundlist.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/registeredtypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"
#include "param/enums/partgeometry.h"

const QString &PartGeometryBoundList::wedgeKey()
{
    static const QString key = QStringLiteral("wedge");
    return key;
}

PartGeometryBoundList::PartGeometryBoundList(hmi::param::Param *parent, const QString &name)
    : SingleWedgeList(parent, name)
{
    hmi::param::ParamLocker locker;
    m_ptrGeometry = partGeometryLeaf();
    if (m_ptrGeometry)
        watch(m_ptrGeometry);
}

PartGeometryBoundList::~PartGeometryBoundList() = default;

hmi::param::ParamFactory *PartGeometryBoundList::elementFactory() const
{
    return &wedgeTypes();
}

PartGeometryLeaf *PartGeometryBoundList::partGeometryLeaf() const
{
    // findConfigRoot() reports a missing configuration by throwing. The result is null as well
    // when the configuration has no part yet.
    try {
        auto *root = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(const_cast<PartGeometryBoundList *>(this)));
        return root && root->part() ? root->part()->partGeometry() : nullptr;
    } catch (const HException &) {
        // A probe outside a configuration stands on no part.
        return nullptr;
    }
}

bool PartGeometryBoundList::typeFitsGeometry(int type, int geometry)
{
    // Only the contact type is tied to a geometry; the other types pass for each one.
    return type != NoWedgeType || geometry == FlatPartGeometry;
}

void PartGeometryBoundList::createFirstWedge()
{
    hmi::param::ParamLocker locker;
    if (childCount() > 0)
        return;
    // Without a geometry leaf the part counts as flat, so the probe starts with the contact wedge.
    const bool curved = m_ptrGeometry && isCurvedPartGeometry(*m_ptrGeometry);
    // The names are computed once for the program's lifetime.
    static const QString contactWedge = WedgeParams::typeNameForValue(NoWedgeType);
    static const QString curvedPartWedge = WedgeParams::typeNameForValue(AngledWedgeType);
    createElement(wedgeKey(), curved ? curvedPartWedge : contactWedge);
}

void PartGeometryBoundList::readWithoutElement()
{
    auto *wedge = dynamic_cast<WedgeParams *>(childAt(0));
    if (!wedge || int(wedge->type()->value()) == NoWedgeType || wedge->isLockedByOtherTransaction())
        return;
    // The old wedge goes first, because the new one takes the same key in a list meant for one
    // wedge.
    remove(wedge);
    createElement(wedgeKey(), WedgeParams::typeNameForValue(NoWedgeType));
}

void PartGeometryBoundList::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // Other sources do not bear on the wedge's type, so they are only passed on as a change of the
    // list.
    if (!m_ptrGeometry || source != m_ptrGeometry) {
        notifyChanged();
        return;
    }
    auto *wedge = childCount() > 0 ? dynamic_cast<WedgeParams *>(childAt(0)) : nullptr;
    if (!wedge || isBeingDestroyed())
        return;
    const int geometry = int(m_ptrGeometry->value());
    // Three outcomes: a type that does not fit is replaced, a fitting wedge with a valid face is
    // left alone, and a fitting wedge with an invalid face gets a new face below.
    if (!typeFitsGeometry(int(wedge->type()->value()), geometry)) {
        // A fresh angled wedge: the contact wedge's flat, zero geometry
        // would make a wedge that places nothing.
        if (wedge->isLockedByOtherTransaction())
            return;
        remove(wedge);
        wedge = dynamic_cast<WedgeParams *>(createElement(wedgeKey(), WedgeParams::typeNameForValue(AngledWedgeType)));
    } else if (wedge->contactSurface()->isValid()) {
        return;
    }
    // A wedge that stays may keep a face the new part refuses.
    auto *surface = wedge ? wedge->contactSurface() : nullptr;
    if (!surface || surface->isLockedByOtherTransaction())
        return;
    const auto code = static_cast<FiveWayChoiceG>(WedgeParams::contactSurfaceForGeometry(geometry));
    // An equal value is not set again, which spares the watchers a change that is none.
    if (surface->value() != code)
        surface->setValue(code);
}
