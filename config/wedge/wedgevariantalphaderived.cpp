#include "config/wedge/wedgevariantalphaderived.h"

#include "config/wedge/wedgesurroundings.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"

#include <QStringList>
#include <QVariant>

// The base constructor has already run and, in a probe and unless customized, sized the wedge as a
// block. A footprint length of 30 thus gave 40 and a height of 20; the stores below bring them to
// 30 and 0, so they must come after it.
WedgeVariantAlphaDerived::WedgeVariantAlphaDerived(hmi::param::Param *parent, const QString &name)
    : WedgeVariantAlpha(parent, name, 0)
{
    hmi::param::ParamLocker locker;
    hmi::param::Leaf *probeWidth = probeFootprint(true);
    hmi::param::Leaf *probeLength = probeFootprint(false);
    if (probeWidth && probeLength) {
        watchIfNotWatched(probeWidth);
        watchIfNotWatched(probeLength);
        // The probe's centre lies on the back: the centre distance is the
        // probe's own, so that the back distance computes to 0.
        store(probeCenterDistance(), wedgesurroundings::probeCentreFromBack(wedgesurroundings::probe(this)));
    }
    store(probeSideDistance(), 0.0);
    if (probeWidth && probeLength) {
        store(length(), probeLength->variantValue().toDouble());
        store(width(), probeWidth->variantValue().toDouble());
    }
    store(height(), 0.0);
    store(probeInset(), 0.0);
    retype();
}

WedgeVariantAlphaDerived::~WedgeVariantAlphaDerived() = default;

const QString &WedgeVariantAlphaDerived::noWedgeTypeName()
{
    static const QString name = QStringLiteral("NoWedge");
    return name;
}

const QStringList &WedgeVariantAlphaDerived::fixedKeys()
{
    static const QStringList keys = {
        QStringLiteral("manufacturer"),
        QStringLiteral("model"),
        QStringLiteral("serial"),
        QStringLiteral("customizeWedge"),
        QStringLiteral("lwVelocity"),
        QStringLiteral("contactSurface"),
        QStringLiteral("width"),
        QStringLiteral("length"),
        QStringLiteral("height"),
        QStringLiteral("probeBackDistance"),
        QStringLiteral("probeSideDistance"),
        QStringLiteral("probeInset"),
        QStringLiteral("diameter"),
        faceRadiusKey(),
        QStringLiteral("xOffset"),
    };
    return keys;
}

bool WedgeVariantAlphaDerived::isEnabled(const hmi::param::Param *askingChild) const
{
    // Only direct children are locked: a deeper node that shares one of these names is not caught.
    // A null child asks about the wedge itself and skips the list.
    if (askingChild && askingChild->parentParam() == this && fixedKeys().contains(askingChild->objectName()))
        return false;
    // The qualified call goes straight to Param, passing over whatever the wedge bases answer.
    return hmi::param::Param::isEnabled(askingChild);
}

void WedgeVariantAlphaDerived::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // During destruction the footprint is not looked up, since that lookup climbs the tree and can
    // throw. Both pointers are then null, no source matches, and the call goes on to the base.
    hmi::param::Leaf *probeWidth = isBeingDestroyed() ? nullptr : probeFootprint(true);
    hmi::param::Leaf *probeLength = isBeingDestroyed() ? nullptr : probeFootprint(false);
    if (source && (source == probeWidth || source == probeLength)) {
        store(length(), probeLength->variantValue().toDouble());
        store(width(), probeWidth->variantValue().toDouble());
        // Returning here matters: the base would store the footprint plus 10 and a height of 20
        // while the wedge is not customized.
        return;
    }
    WedgeVariantAlpha::watchedParamChanged(source);
}
