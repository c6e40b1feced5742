/*
 * Finds a wedge's probe by climbing the parameter tree and its part section by searching down from
 * the configuration root, then reads their members by key. The numeric readers all go through
 * member(), so a missing key surfaces as an exception instead of a default number. Nothing is
 * cached, so each call sees the tree as it stands.
 */
#include "config/wedge/wedgesurroundings.h"

#include "config/registeredtypes.h"

#include "param/core/findconfigroot.h"
#include "param/core/leaf.h"
#include "param/core/param.h"
#include "param/enums/wavemode.h"

#include "support/hexception.h"

#include <QVariant>

namespace wedgesurroundings {

namespace {

const QString kPartKey = QStringLiteral("part");

// Builds the exception without throwing it; a null owner is printed as "(none)".
HException missing(const hmi::param::Param *owner, const QString &what)
{
    return HException(QStringLiteral("%1: no %2").arg(owner ? owner->path() : QStringLiteral("(none)"), what),
                      HException::MissingElement);
}

} // namespace

hmi::param::Param *probe(const hmi::param::Param *wedge)
{
    return wedge->requireParent()->requireParent();
}

hmi::param::Param *part(hmi::param::Param *wedge)
{
    hmi::param::Param *root = hmi::param::findConfigRoot(wedge);
    hmi::param::Param *found = root->findChild(kPartKey);
    if (!found)
        throw missing(root, kPartKey);
    return found;
}

hmi::param::Param *member(hmi::param::Param *owner, const QString &key)
{
    hmi::param::Param *found = owner->findChild(key);
    if (!found)
        throw missing(owner, key);
    return found;
}

double doubleValue(hmi::param::Param *owner, const QString &key)
{
    return member(owner, key)->variantValue().toDouble();
}

int intValue(hmi::param::Param *owner, const QString &key)
{
    // Two failures stay distinct: an absent key throws in member(), while a child that is no Leaf
    // throws here with " value" appended to the key.
    hmi::param::Param *found = member(owner, key);
    const auto *leaf = qobject_cast<const hmi::param::Leaf *>(found);
    if (!leaf)
        throw missing(owner, key + QStringLiteral(" value"));
    return leaf->integerValue();
}

bool followsProbe(const hmi::param::Param *wedge)
{
    // Tolerates a wedge without parent or grandparent and answers false, whereas probe() requires
    // both levels and does not check the type. Ask this before treating probe() as a ProbeConfig.
    const hmi::param::Param *list = wedge->parentParam();
    return list && dynamic_cast<const ProbeConfig *>(list->parentParam());
}

double partVelocity(hmi::param::Param *wedge, int waveMode)
{
    return doubleValue(part(wedge),
                       waveMode == ShearWaveMode ? QStringLiteral("shearWaveVelocity")
                                                 : QStringLiteral("longWaveVelocity"));
}

int partGeometry(hmi::param::Param *wedge)
{
    return intValue(part(wedge), QStringLiteral("partGeometry"));
}

double probeCentreFromBack(hmi::param::Param *probe)
{
    const double offset = doubleValue(probe, QStringLiteral("elementOffsetDim1"));
    const double size = doubleValue(probe, QStringLiteral("elementSizeDim1"));
    const double pitch = doubleValue(probe, QStringLiteral("elementPitchDim1"));
    const double count = doubleValue(probe, QStringLiteral("nbElementsDim1"));
    // The aperture is n elements plus n - 1 gaps. With offset 2, size 0.5, pitch 0.6 and 16
    // elements: 8 + 0.1 * 15 = 9.5, half is 4.75, result 6.75.
    return offset + 0.5 * (size * count + (pitch - size) * (count - 1.0));
}

} // namespace wedgesurroundings
