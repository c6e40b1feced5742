/*
 * Decides when a weld's direction can be chosen, with editing tied to the same test.
 */
#include "config/part/welddirectionleaf.h"

#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"

#include "param/core/paramlocker.h"
#include "param/enums/weldtype.h"

WeldDirectionLeaf::WeldDirectionLeaf(hmi::param::Param *weld, const QString &name)
    : WeldDirection(weld, name, initialDirection)
{
}

WeldDirectionLeaf::~WeldDirectionLeaf() = default;

bool WeldDirectionLeaf::isEnabled(const hmi::param::Param *) const
{
    hmi::param::ParamLocker locker;
    const auto *weld = dynamic_cast<const QuadGroupBase *>(parentParam());
    const PartConfig *part = weld ? PartConfig::enclosingPart(weld) : nullptr;
    // The part is looked up only from a weld, so a part that is not null also proves the weld
    // pointer usable in the last test.
    return part && isCurvedPartGeometry(*part->partGeometry()) && weld->weldType() != NoBevelWeldType;
}

bool WeldDirectionLeaf::isEditable() const
{
    return isEnabled() && !isLockedByOtherTransaction();
}
