/*
 * Maps an owner leaf's point through its frame chain and back, and reports changes of the owner or
 * its frames to observers. A change only sets the dirty flag and notifies; the next mapping then
 * renews the watches. The chain itself is read on every mapping, so the flag governs the watching
 * and not the result.
 */
#include "param/units/framedpointdisplay.h"

#include "param/core/coordinateframe.h"
#include "param/core/framechain.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/values/computedleaf.h"

namespace hmi {
namespace param {

namespace {

const QLatin1String kNameSuffix("Framed");

} // namespace

FramedPointDisplay *createFramedPointDisplay(Leaf *owner)
{
    // The owner must not be null: its name is read here, and an owner called Tip gets TipFramed.
    ParamLocker locker;
    return new FramedPointDisplay(owner, owner->objectName() + kNameSuffix);
}

FramedPointDisplay::FramedPointDisplay(Leaf *owner, const QString &name)
    : Leaf(owner, name)
    , m_trigger(this, computedleaf::triggerName(objectName()))
    , m_owner(owner)
{
    ParamLocker locker;
    watch(&m_trigger);
    markChanged(false);
    watch(owner);
    watchOwnerFrames();
}

void FramedPointDisplay::watchOwnerFrames()
{
    ParamLocker locker;
    if (m_owner)
        CoordinateFrame::watchChain(m_owner->frameChain(), this);
}

Point3D FramedPointDisplay::toDisplay(const Point3D &stored)
{
    ParamLocker locker;
    if (!m_owner)
        return stored;
    updateIfNeeded();
    return CoordinateFrame::mapPoint(m_owner->frameChain(), stored);
}

Point3D FramedPointDisplay::fromDisplay(const Point3D &shown)
{
    ParamLocker locker;
    if (!m_owner)
        return shown;
    updateIfNeeded();
    return CoordinateFrame::unmapPoint(m_owner->frameChain(), shown);
}

void FramedPointDisplay::updateIfNeeded()
{
    // A changed frame may have a new parent: follow the chain as it stands.
    if (!m_dirty)
        return;
    watchOwnerFrames();
    m_dirty = false;
    m_trigger.acknowledge(ParamSys::nextStamp());
}

void FramedPointDisplay::watchedParamChanged(Param *)
{
    // Set before notifying, so that an observer that maps a point in response already renews the
    // watches.
    m_dirty = true;
    setStamp(ParamSys::nextStamp());
    notifyChanged();
}

} // namespace param
} // namespace hmi
