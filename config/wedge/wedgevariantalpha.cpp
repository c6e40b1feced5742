/*
 * Keeps a block wedge's dimensions in step with its probe. The constructor registers watches on
 * the footprint and on its own height and length, then sets the starting values; later changes
 * arrive in watchedParamChanged, which resizes the block or copies the height to the back height.
 * Customizing the wedge stops both reactions, and writes pass through store(), which drops those
 * that change nothing.
 */
#include "config/wedge/wedgevariantalpha.h"

#include "config/probe/probeconfig.h"
#include "config/wedge/wedgesurroundings.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"

#include <QVariant>

WedgeVariantAlpha::WedgeVariantAlpha(hmi::param::Param *parent, const QString &name, int flag)
    : WedgeParams(parent, name, flag)
{
    hmi::param::ParamLocker locker;
    for (bool width : {true, false}) {
        if (hmi::param::Leaf *source = probeFootprint(width))
            watchIfNotWatched(source);
    }
    store(cutAngle(), 0.0);
    store(refractedAngle(), 0.0);
    store(roofAngle(), 0.0);
    store(backHeight(), height()->value());
    watchIfNotWatched(height());
    watchIfNotWatched(length());
    retype();
    if (!customizeWedge()->value() && wedgesurroundings::followsProbe(this)) {
        store(width(), probeFootprint(true)->variantValue().toDouble() + footprintMargin);
        store(length(), probeFootprint(false)->variantValue().toDouble() + footprintMargin);
        store(height(), blockHeight);
    }
}

WedgeVariantAlpha::~WedgeVariantAlpha() = default;

// Outside a probe the result is null, but inside one a missing member throws. Null also results if
// the member is not a Leaf.
hmi::param::Leaf *WedgeVariantAlpha::probeFootprint(bool width) const
{
    if (!wedgesurroundings::followsProbe(this))
        return nullptr;
    hmi::param::Param *probe = wedgesurroundings::probe(this);
    return qobject_cast<hmi::param::Leaf *>(
        wedgesurroundings::member(probe, width ? QStringLiteral("width") : QStringLiteral("length")));
}

void WedgeVariantAlpha::store(hmi::param::Leaf *leaf, double value)
{
    if (fuzzyEqual(leaf->variantValue().toDouble(), value, tolerance))
        return;
    leaf->setValueFromVariant(value);
}

// Virtual calls made while a base constructor runs resolve to that base, so a derived constructor
// has to call this again once its own overrides are in force.
void WedgeVariantAlpha::retype()
{
    type()->invalidate();
}

void WedgeVariantAlpha::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (!isBeingDestroyed() && !customizeWedge()->value()) {
        hmi::param::Leaf *probeWidth = probeFootprint(true);
        hmi::param::Leaf *probeLength = probeFootprint(false);
        // The test on source keeps a null source from matching the null footprint leaves of a
        // wedge outside a probe. The back height is not written in this branch; it follows when
        // the height reports its own change.
        if (source && (source == probeWidth || source == probeLength)) {
            store(width(), probeWidth->variantValue().toDouble() + footprintMargin);
            store(length(), footprintMargin + probeLength->variantValue().toDouble());
            store(height(), blockHeight);
        } else if (source == height()) {
            store(backHeight(), height()->value());
        }
    }
    // Runs for every source, handled above or not, and also while customized.
    WedgeParams::watchedParamChanged(source);
}

const ProbeConfig *WedgeVariantAlpha::placingProbe() const
{
    if (!wedgesurroundings::followsProbe(this))
        return nullptr;
    const auto *probe = dynamic_cast<const ProbeConfig *>(wedgesurroundings::probe(this));
    return probe && probe->usesWedgePlacement() ? probe : nullptr;
}

bool WedgeVariantAlpha::probeCentrePoint(Point3D &point) const
{
    hmi::param::ParamLocker locker;
    if (placingProbe()) {
        // A footprint 30 long and 12 wide, with back distance 5 and side distance 2, gives (0.5 *
        // 30 + 5, 0.5 * 12 + 2, 0) = (20, 8, 0).
        point =
            Point3D(centreShare * probeFootprint(false)->variantValue().toDouble() + probeBackDistance()->value(),
                    centreShare * probeFootprint(true)->variantValue().toDouble() + probeSideDistance()->value(), 0.0);
    } else {
        point = Point3D(centreShare * length()->value(), centreShare * width()->value(), 0.0);
    }
    return true;
}
